#include "host/app/message_report.h"

#include <cstdlib>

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

}  // namespace

MessageReport MakeMessageReport(QxVmkHeldMessages messages,
                                const std::function<void(const std::string&)>& say) {
  // Messages taken at several times may repeat one another. A deck may give a message of its own
  // for each of a million cards, so each goes from one row to the next, and then into its line.
  KELVOR::ORBEX::VMK::QxVmkMessageFolds folds;
  for (; !messages.empty(); messages.pop_front()) folds.Add(std::move(messages.front()));
  messages = folds.Take();
  MessageReport report;
  for (; !messages.empty(); messages.pop_front()) {
    const QxVmkHeldMessage& held = messages.front();
    const auto& message = held.message;
    std::string head = message.isError ? "error" : "warning";
    std::string_view sentence = message.text;
    if (message.fromCode) {
      head += " " + message.text;
      sentence = SentenceOf(std::atoi(message.text.c_str()), message.isError, message.cardName);
      if (sentence.empty()) continue;
    }
    (message.isError ? report.errors : report.warnings) += held.count;
    std::string line = Line(head, sentence, held);
    say ? say(line) : report.lines.push_back(std::move(line));
  }
  return report;
}

}  // namespace bdfhost
