// How a translator's messages reach the host.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace KELVOR::ORBEX::VMK {

struct QxVmkMessage {
  bool isError = false;
  bool fromCode = false;  // `text` is a message code in decimal
  std::string text;
  std::string cardName;
  std::string cardId;
};

// A message as the host keeps it, with its repeats on other cards of the same name. A deck may give
// the same message for each of a million cards, and the host keeps only the first few of their ids.
struct QxVmkHeldMessage {
  static constexpr std::size_t kIdsKept = 8;

  QxVmkHeldMessage() = default;
  // A copy makes its own index of the ids when it wants one.
  QxVmkHeldMessage(const QxVmkHeldMessage& other)
      : message(other.message),
        moreCardIds(other.moreCardIds),
        count(other.count),
        moreIds(other.moreIds) {}
  QxVmkHeldMessage(QxVmkHeldMessage&&) = default;
  QxVmkHeldMessage& operator=(const QxVmkHeldMessage& other) {
    return *this = QxVmkHeldMessage(other);
  }
  QxVmkHeldMessage& operator=(QxVmkHeldMessage&&) = default;
  ~QxVmkHeldMessage() = default;

  QxVmkMessage message;  // as first delivered, with the first card id that any repeat gave
  std::vector<std::string> moreCardIds;
  std::size_t count = 0;
  bool moreIds = false;

  void AddRepeat(const std::string& cardId);
  void AddRepeats(const QxVmkHeldMessage& other);

 private:
  bool IsShown(const std::string& cardId);

  // `moreCardIds` once they are more than a few, for a deck that names a million cards. Most
  // messages have none, and a deck may give a message of its own for each of a million cards.
  std::unique_ptr<std::unordered_set<std::string>> shown_;
};

// In blocks, since a row of a million messages would take its old and its new room as it grew.
using QxVmkHeldMessages = std::deque<QxVmkHeldMessage>;

// Messages folded as they come, each into the first of its kind, in the order of those.
class QxVmkMessageFolds {
 public:
  void Add(QxVmkHeldMessage held);
  QxVmkHeldMessages Take();

 private:
  QxVmkHeldMessages held_;
  std::unordered_multimap<std::size_t, std::size_t> byHash_;  // of `held_`, by what folds
};

// Called by a translator, at the end of a call and whenever its messages pile up.
void QxVmkDeliverMessages(std::vector<QxVmkMessage> messages);

// Called by the host: all that was delivered since it last asked.
QxVmkHeldMessages QxVmkTakeMessages();

}  // namespace KELVOR::ORBEX::VMK
