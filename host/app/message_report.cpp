#include "host/app/message_report.h"

#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

#include "host/app/message_sentences.h"

namespace bdfhost {
namespace {

using KELVOR::ORBEX::VMK::QxVmkHeldMessage;

std::string Line(const std::string& head, const std::string& sentence,
                 const QxVmkHeldMessage& held) {
  std::string place = held.message.cardName;
  if (!held.message.cardId.empty()) place += " " + held.message.cardId;
  for (const std::string& id : held.moreCardIds) place += ", " + id;
  if (held.moreIds) place += ", ...";
  std::string line = head + ": " + (place.empty() ? "" : place + ": ") + sentence;
  return held.count > 1 ? line + " (" + std::to_string(held.count) + " times)" : line;
}

}  // namespace

MessageReport MakeMessageReport(const std::vector<QxVmkHeldMessage>& messages) {
  // Messages taken at several times may repeat one another.
  std::vector<std::tuple<std::string, std::string, QxVmkHeldMessage>> folds;
  std::map<std::tuple<std::string, std::string, std::string>, std::size_t> foldIndex;
  MessageReport report;
  for (const QxVmkHeldMessage& held : messages) {
    const auto& message = held.message;
    std::string head = message.isError ? "error" : "warning";
    std::string sentence = message.text;
    if (message.fromCode) {
      head += " " + message.text;
      sentence = SentenceOf(std::atoi(message.text.c_str()), message.isError, message.cardName);
      if (sentence.empty()) continue;
    }
    (message.isError ? report.errors : report.warnings) += held.count;
    auto key = std::tuple(head, message.cardName, sentence);
    if (const auto at = foldIndex.find(key); at != foldIndex.end()) {
      std::get<2>(folds[at->second]).AddRepeats(held);
      continue;
    }
    foldIndex.emplace(std::move(key), folds.size());
    folds.emplace_back(std::move(head), std::move(sentence), held);
  }
  for (const auto& [head, sentence, held] : folds)
    report.lines.push_back(Line(head, sentence, held));
  return report;
}

}  // namespace bdfhost
