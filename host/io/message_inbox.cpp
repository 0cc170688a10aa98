#include "host/io/message_inbox.h"

#include <cctype>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace KELVOR::ORBEX::VMK {
namespace {

// Messages that fold into one, by a hash of what they have in common, so that the texts of a
// million messages that do not fold are not held twice.
struct Inbox {
  QxVmkHeldMessages held;
  std::unordered_multimap<std::size_t, std::size_t> byHash;
};

Inbox inbox;

// A text message carries its card at its end: "text    NAME    @@id".
void SplitOffCard(QxVmkMessage& message) {
  constexpr std::string_view kGap = "    ";
  constexpr std::string_view kIdMark = "    @@";
  const std::size_t id = message.text.rfind(kIdMark);
  if (id == std::string::npos || id < kGap.size()) return;
  const std::size_t name = message.text.rfind(kGap, id - kGap.size());
  if (name == std::string::npos) return;
  message.cardId = message.text.substr(id + kIdMark.size());
  message.cardName = message.text.substr(name + kGap.size(), id - name - kGap.size());
  message.text.resize(name);
}

}  // namespace

std::size_t QxVmkFoldHash(const QxVmkMessage& message) {
  const std::size_t text = std::hash<std::string>()(message.text);
  const std::size_t name = std::hash<std::string>()(message.cardName);
  return (text * 31 + name) * 4 + (message.isError ? 2 : 0) + (message.fromCode ? 1 : 0);
}

bool QxVmkHeldMessage::Folds(const QxVmkMessage& other) const {
  return message.isError == other.isError && message.fromCode == other.fromCode &&
         message.text == other.text && message.cardName == other.cardName;
}

void QxVmkHeldMessage::AddRepeat(const std::string& cardId) {
  ++count;
  if (cardId.empty() || cardId == message.cardId || shown.contains(cardId)) return;
  if (message.cardId.empty()) {
    message.cardId = cardId;
    return;
  }
  // The first few ids stand for the rest, but each name tells of another loss.
  const bool isName =
      !std::isdigit(static_cast<unsigned char>(cardId.front())) && cardId.front() != '-';
  if (isName || 1 + moreCardIds.size() < kIdsKept) {
    moreCardIds.push_back(cardId);
    shown.insert(cardId);
  } else {
    moreIds = true;
  }
}

void QxVmkHeldMessage::AddRepeats(const QxVmkHeldMessage& other) {
  const std::size_t before = count;
  AddRepeat(other.message.cardId);
  for (const std::string& cardId : other.moreCardIds) AddRepeat(cardId);
  count = before + other.count;
  moreIds = moreIds || other.moreIds;
}

void QxVmkDeliverMessages(std::vector<QxVmkMessage> messages) {
  for (QxVmkMessage& message : messages) {
    if (!message.fromCode) SplitOffCard(message);
    const std::size_t hash = QxVmkFoldHash(message);
    auto [at, end] = inbox.byHash.equal_range(hash);
    while (at != end && !inbox.held[at->second].Folds(message)) ++at;
    if (at == end) {
      at = inbox.byHash.emplace(hash, inbox.held.size());
      std::string cardId = std::exchange(message.cardId, {});
      inbox.held.push_back({std::move(message)});
      inbox.held.back().AddRepeat(cardId);
    } else {
      inbox.held[at->second].AddRepeat(message.cardId);
    }
  }
}

QxVmkHeldMessages QxVmkTakeMessages() {
  inbox.byHash.clear();
  return std::exchange(inbox.held, {});
}

}  // namespace KELVOR::ORBEX::VMK
