#include "host/app/message_report.h"

#include <cstdlib>
#include <unordered_map>

#include "host/app/message_sentences.h"

namespace bdfhost {
namespace {

using KELVOR::ORBEX::VMK::QxVmkHeldMessage;
using KELVOR::ORBEX::VMK::QxVmkHeldMessages;

std::string Line(const std::string& head, std::string_view sentence, const QxVmkHeldMessage& held) {
  std::string place = held.message.cardName;
  if (!held.message.cardId.empty()) place += " " + held.message.cardId;
  for (const std::string& id : held.moreCardIds) place += ", " + id;
  if (held.moreIds) place += ", ...";
  std::string line = head + ": " + (place.empty() ? "" : place + ": ");
  line += sentence;
  return held.count > 1 ? line + " (" + std::to_string(held.count) + " times)" : line;
}

// Messages taken at several times may repeat one another; each goes into the first of its kind.
std::vector<bool> FoldRepeats(QxVmkHeldMessages& messages) {
  std::vector<bool> isRepeat(messages.size());
  std::unordered_multimap<std::size_t, std::size_t> firstOfKind;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const std::size_t hash = KELVOR::ORBEX::VMK::QxVmkFoldHash(messages[i].message);
    auto [at, end] = firstOfKind.equal_range(hash);
    while (at != end && !messages[at->second].Folds(messages[i].message)) ++at;
    if (at == end) {
      firstOfKind.emplace(hash, i);
    } else {
      messages[at->second].AddRepeats(messages[i]);
      isRepeat[i] = true;
    }
  }
  return isRepeat;
}

}  // namespace

MessageReport MakeMessageReport(QxVmkHeldMessages messages) {
  const std::vector<bool> isRepeat = FoldRepeats(messages);
  MessageReport report;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (isRepeat[i]) continue;
    // A deck may give a message of its own for each of a million cards, and the lines take room.
    const QxVmkHeldMessage held = std::move(messages[i]);
    const auto& message = held.message;
    std::string head = message.isError ? "error" : "warning";
    std::string_view sentence = message.text;
    if (message.fromCode) {
      head += " " + message.text;
      sentence = SentenceOf(std::atoi(message.text.c_str()), message.isError, message.cardName);
      if (sentence.empty()) continue;
    }
    (message.isError ? report.errors : report.warnings) += held.count;
    report.lines.push_back(Line(head, sentence, held));
  }
  return report;
}

}  // namespace bdfhost
