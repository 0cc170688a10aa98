/*
 * Collects the messages of one call in a log and passes them to the host in batches. A report is
 * tied to the card in the current context, goes through File, which drops repeats within that
 * card, and waits in the list until HandMessagesToHost empties it. Errors leave a trace in
 * HandedErrors on the way out, so FiledErrorBesides can still answer for them. The context, the
 * list, the mute depth and that trace are function-local statics shared by all callers.
 */
#include "src/bdf/share/text/messages.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "host/io/message_inbox.h"
#include "host/utility/system.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace VmkTranslatorGlobal {
namespace {

// A deck may give a message for each of a million cards; the host folds them as they come. So the
// log is no longer than this when it is handed over, since what is muted is taken back.
constexpr std::size_t kLongLog = 1024;

// The errors that this call has handed to the host already.
struct HandedErrors {
  std::set<std::string> codes;
  bool anyText = false;
};

HandedErrors& GetHandedErrors() {
  static HandedErrors handed;
  return handed;
}

std::size_t& MutedDepth() {
  static std::size_t depth = 0;
  return depth;
}

// Repeats are dropped only while a card name is set; without one, each message is filed. The throw
// stands outside that test, so a repeated error still abandons the card though it adds no second
// entry.
void File(std::shared_ptr<UnitMessage> message, bool throwOnError) {
  const bool isError = message->GetLevel() == MessageLevel::Error;
  QxMessageContext& context = GetMessageContext();
  if (context.cardName.empty() || std::ranges::count(context.said, message->text) == 0) {
    if (!context.cardName.empty()) context.said.push_back(message->text);
    GetMessageList().push_back(std::move(message));
    // MutedMessages remembers a list size and cuts back to it. Emptying the list while one lives
    // would make that cut grow the list with null pointers instead, so nothing is handed over
    // until the depth is 0 again.
    if (GetMessageList().size() >= kLongLog && MutedDepth() == 0) HandMessagesToHost();
  }
  if (isError && throwOnError) throw VmkException();
}

}  // namespace

UnitMessage::UnitMessage(std::string literal) : text(std::move(literal)) {}

// The code is kept as decimal text, the same form that FiledErrorBesides builds for its
// comparison.
UnitMessage::UnitMessage(Message code, std::string first, std::string second)
    : text(std::to_string(static_cast<int>(code))),
      fromCode(true),
      arg1(std::move(first)),
      arg2(std::move(second)) {}

QxMessageContext& GetMessageContext() {
  static QxMessageContext context;
  return context;
}

void SetMessageContext(QxMessageContext& context, std::string_view cardName,
                       std::string_view cardId) {
  context.cardName = cardName;
  context.cardId = cardId;
  // Starting afresh lets the next card give a text that the last one gave already.
  context.said.clear();
}

std::vector<std::shared_ptr<UnitMessage>>& GetMessageList() {
  static std::vector<std::shared_ptr<UnitMessage>> messages;
  return messages;
}

std::shared_ptr<VmkErrorMessage> MakeErrorMessage(Message code) {
  return std::make_shared<VmkErrorMessage>(code, "", "");
}

std::shared_ptr<VmkErrorMessage> MakeErrorMessageFromText(const std::string& text) {
  return std::make_shared<VmkErrorMessage>(text);
}

std::shared_ptr<VmkWarningMessage> MakeWarningMessage(Message code) {
  return std::make_shared<VmkWarningMessage>(code, "", "");
}

std::shared_ptr<VmkWarningMessage> MakeWarningMessageFromText(const std::string& text) {
  return std::make_shared<VmkWarningMessage>(text);
}

void ReportMessage(MessageLevel level, Message code, SourceLine, bool throwOnError) {
  std::shared_ptr<UnitMessage> message;
  if (level == MessageLevel::Error) message = MakeErrorMessage(code);
  if (level == MessageLevel::Warning) message = MakeWarningMessage(code);
  // Level None builds no message, so it neither files nor throws.
  if (!message) return;
  message->cardName = GetMessageContext().cardName;
  message->cardId = GetMessageContext().cardId;
  File(std::move(message), throwOnError);
}

void ReportMessageText(MessageLevel level, const std::string& text, SourceLine, bool throwOnError) {
  const QxMessageContext& context = GetMessageContext();
  // Literal texts carry their card inside the text, and the card fields of the message stay empty:
  // "not found" on GRID 7 becomes "not found    GRID    @@7". Since the id is part of it, the
  // repeat test sees the whole string.
  const std::string whole = context.cardName.empty()
                                ? text
                                : text + "    " + context.cardName + "    @@" + context.cardId;
  if (level == MessageLevel::Error) File(MakeErrorMessageFromText(whole), throwOnError);
  if (level == MessageLevel::Warning) File(MakeWarningMessageFromText(whole), throwOnError);
}

}  // namespace VmkTranslatorGlobal

using namespace VmkTranslatorGlobal;

void HandMessagesToHost() {
  // The list is emptied before anything here allocates, so an exception further down cannot leave
  // entries to be delivered a second time.
  auto log = std::exchange(GetMessageList(), {});
  std::vector<QxVmkMessage> messages;
  messages.reserve(log.size());
  // Moving each pointer out lets its message be freed at the end of the turn, so the log and its
  // printable copy need not both be held in full.
  for (auto& entry : log) {
    // Messages quote the deck, which may hold any bytes.
    const std::shared_ptr<UnitMessage> message = std::move(entry);
    const bool isError = message->GetLevel() == MessageLevel::Error;
    if (isError && message->fromCode) GetHandedErrors().codes.insert(message->text);
    if (isError && !message->fromCode) GetHandedErrors().anyText = true;
    messages.push_back({isError, message->fromCode, System::Printable(message->GetText()),
                        System::Printable(message->cardName), System::Printable(message->cardId)});
  }
  if (!messages.empty()) QxVmkDeliverMessages(std::move(messages));
}

// Looks at errors already handed over and at those still in the list; warnings do not count. A
// literal error that was handed over counts without its text, since it has no code to compare.
bool FiledErrorBesides(Message code) {
  const std::string besides = std::to_string(Key(code));
  const auto isOther = [&besides](const std::string& text) { return text != besides; };
  const HandedErrors& handed = GetHandedErrors();
  return handed.anyText || std::ranges::any_of(handed.codes, isOther) ||
         std::ranges::any_of(GetMessageList(), [&isOther](const auto& message) {
           return message->GetLevel() == MessageLevel::Error && isOther(message->text);
         });
}

// Belongs after the last HandMessagesToHost of a call, which would otherwise fill the record again
// for the next one.
void ForgetHandedMessages() noexcept { GetHandedErrors() = {}; }

MutedMessages::MutedMessages() : filed_(GetMessageList().size()) { ++MutedDepth(); }

MutedMessages::~MutedMessages() {
  --MutedDepth();
  GetMessageList().resize(filed_);
}

void Warn(Message code, SourceLine source) {
  ReportMessage(MessageLevel::Warning, code, source, false);
}

void Warn(const std::string& text, SourceLine source) {
  ReportMessageText(MessageLevel::Warning, text, source, false);
}

void ReportError(Message code, SourceLine source) {
  ReportMessage(MessageLevel::Error, code, source, false);
}

void ReportError(const std::string& text, SourceLine source) {
  ReportMessageText(MessageLevel::Error, text, source, false);
}

void ThrowError(Message code, SourceLine source) {
  ReportError(code, source);
  throw VmkException();
}

void ThrowError(const std::string& text, SourceLine source) {
  ReportError(text, source);
  throw VmkException();
}

// The whole context is saved, with the texts already said, so the outer card goes on suppressing
// its repeats once this subject ends. Nested subjects must end in reverse order.
MessageSubject::MessageSubject(std::string_view name, std::string_view id)
    : before_(GetMessageContext()) {
  SetMessageContext(GetMessageContext(), name, id);
}

MessageSubject::~MessageSubject() { GetMessageContext() = std::move(before_); }

void WarnAbout(std::string_view name, int id, const std::string& text, SourceLine source) {
  const MessageSubject subject(name, id);
  Warn(text, source);
}

// Takes the longest evenly spaced run from each start. If it is too short, only its first id is
// reported and the search resumes at the next: with shortestRange 3, the ids 1, 5, 6, 7 give "1"
// and "5 THRU 7", and 10, 20, 30 give "10 THRU 30 BY 10". shortestRange must be at least 2,
// because a lone id has no predecessor for stepBefore to read.
void WarnAboutIds(std::string_view name, const std::vector<int>& ids, std::size_t shortestRange,
                  const std::string& text, SourceLine source) {
  // Widened before subtracting, as the distance between two ints may not fit an int.
  const auto stepBefore = [&ids](std::size_t i) { return std::int64_t{ids[i]} - ids[i - 1]; };
  for (std::size_t first = 0, end = 0; first < ids.size(); first = end) {
    end = first + 1;
    while (end < ids.size() && stepBefore(end) == stepBefore(first + 1)) ++end;
    std::string range = std::to_string(ids[first]);
    if (end - first < shortestRange) {
      end = first + 1;
    } else {
      range += " THRU " + std::to_string(ids[end - 1]);
      if (stepBefore(end - 1) != 1) range += " BY " + std::to_string(stepBefore(end - 1));
    }
    const MessageSubject subject(name, range);
    Warn(text, source);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
