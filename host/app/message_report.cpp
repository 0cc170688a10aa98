#include "host/app/message_report.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "host/app/message_sentences.h"

namespace bdfhost {
namespace {

using KELVOR::ORBEX::VMK::QxVmkMessage;

constexpr std::size_t kIdsShown = 8;

// The repeats of one message on one card name.
struct Fold {
  std::string head;
  std::string cardName;
  std::string sentence;
  std::vector<std::string> ids;
  std::set<std::string> shown;
  bool moreIds = false;
  std::size_t count = 0;

  void Add(const std::string& id) {
    ++count;
    if (id.empty() || shown.contains(id)) return;
    // The first few ids stand for the rest, but each name tells of another loss.
    const bool isName = !std::isdigit(static_cast<unsigned char>(id.front())) && id.front() != '-';
    if (isName || ids.size() < kIdsShown) {
      ids.push_back(id);
      shown.insert(id);
    } else {
      moreIds = true;
    }
  }

  std::string Line() const {
    std::string place = cardName;
    for (const std::string& id : ids) place += (&id == &ids.front() ? " " : ", ") + id;
    if (moreIds) place += ", ...";
    std::string line = head + ": " + (place.empty() ? "" : place + ": ") + sentence;
    return count > 1 ? line + " (" + std::to_string(count) + " times)" : line;
  }
};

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

MessageReport MakeMessageReport(std::vector<QxVmkMessage> messages) {
  MessageReport report;
  std::vector<Fold> folds;
  std::map<std::tuple<std::string, std::string, std::string>, std::size_t> foldIndex;
  for (QxVmkMessage& message : messages) {
    std::string head = message.isError ? "error" : "warning";
    if (message.fromCode) {
      head += " " + message.text;
      message.text = SentenceOf(std::atoi(message.text.c_str()), message.isError, message.cardName);
      if (message.text.empty()) continue;
    } else {
      SplitOffCard(message);
    }
    ++(message.isError ? report.errors : report.warnings);
    // A deck may give a message for each of a million cards, most of them alike.
    auto key = std::tuple(std::move(head), std::move(message.cardName), std::move(message.text));
    auto at = foldIndex.find(key);
    if (at == foldIndex.end()) {
      folds.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key)});
      at = foldIndex.emplace(std::move(key), folds.size() - 1).first;
    }
    folds[at->second].Add(message.cardId);
  }
  for (const Fold& fold : folds) report.lines.push_back(fold.Line());
  return report;
}

}  // namespace bdfhost
