// The message log of one call, and the ways to file a message in it.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/bdf/share/text/message_codes.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

enum class MessageLevel { Error = 0, Warning = 1, None = 2 };

// Where a message is raised; a default argument of this type picks up the caller's place.
struct SourceLine {
  static constexpr SourceLine Here(const char* file = __builtin_FILE(),
                                   int line = __builtin_LINE()) {
    return {file, line};
  }

  const char* file;
  int line;
};

namespace VmkTranslatorGlobal {

class UnitMessage {
 public:
  explicit UnitMessage(std::string literal);
  UnitMessage(Message code, std::string first, std::string second);
  virtual ~UnitMessage() = default;

  virtual std::string GetText() const { return text; }
  virtual MessageLevel GetLevel() const { return MessageLevel::None; }

  std::string text;
  bool fromCode = false;
  std::string arg1;
  std::string arg2;
  std::string cardName;
  std::string cardId;
};

class VmkErrorMessage : public UnitMessage {
 public:
  using UnitMessage::UnitMessage;
  MessageLevel GetLevel() const override { return MessageLevel::Error; }
};

class VmkWarningMessage : public UnitMessage {
 public:
  using UnitMessage::UnitMessage;
  MessageLevel GetLevel() const override { return MessageLevel::Warning; }
};

// Carries no text: the reason is in the log by the time it is thrown.
class VmkException : public std::exception {};

// The card that messages are about.
struct QxMessageContext {
  std::string cardName;
  std::string cardId;
  std::vector<std::string> said;  // a card with a THRU range would say one thing a million times
};

QxMessageContext& GetMessageContext();
void SetMessageContext(QxMessageContext& context, std::string_view cardName,
                       std::string_view cardId);
std::vector<std::shared_ptr<UnitMessage>>& GetMessageList();

std::shared_ptr<VmkErrorMessage> MakeErrorMessage(Message code);
std::shared_ptr<VmkErrorMessage> MakeErrorMessageFromText(const std::string& text);
std::shared_ptr<VmkWarningMessage> MakeWarningMessage(Message code);
std::shared_ptr<VmkWarningMessage> MakeWarningMessageFromText(const std::string& text);

// Only an error throws.
void ReportMessage(MessageLevel level, Message code, SourceLine source, bool throwOnError);
void ReportMessageText(MessageLevel level, const std::string& text, SourceLine source,
                       bool throwOnError);

}  // namespace VmkTranslatorGlobal

using VmkTranslatorGlobal::VmkException;

// The host folds equal texts on one card name into one line, so a text should hold no id.
void Warn(Message code, SourceLine source = SourceLine::Here());
void Warn(const std::string& text, SourceLine source = SourceLine::Here());

void ReportError(Message code, SourceLine source = SourceLine::Here());
void ReportError(const std::string& text, SourceLine source = SourceLine::Here());

// Abandons the card being read, or the kind being written.
[[noreturn]] void ThrowError(Message code, SourceLine source = SourceLine::Here());
[[noreturn]] void ThrowError(const std::string& text, SourceLine source = SourceLine::Here());

// While it lives, messages are about this card or object.
class MessageSubject {
 public:
  explicit MessageSubject(std::string_view name, std::string_view id = {});
  MessageSubject(std::string_view name, int id) : MessageSubject(name, std::to_string(id)) {}
  MessageSubject(const MessageSubject&) = delete;
  MessageSubject& operator=(const MessageSubject&) = delete;
  ~MessageSubject();

 private:
  VmkTranslatorGlobal::QxMessageContext before_;
};

// For ascending ids. An evenly spaced run of at least `shortestRange` gets one warning for all.
void WarnAboutIds(std::string_view name, const std::vector<int>& ids, std::size_t shortestRange,
                  const std::string& text, SourceLine source = SourceLine::Here());

// What is filed while it lives is taken back, so none of it goes to the host before.
class MutedMessages {
 public:
  MutedMessages();
  MutedMessages(const MutedMessages&) = delete;
  MutedMessages& operator=(const MutedMessages&) = delete;
  ~MutedMessages();

 private:
  std::size_t filed_;
};

// Empties the log into the host, also when it throws for want of memory. A call does so at its end,
// and whenever the log grows long.
void HandMessagesToHost();

// Whether this call has filed an error other than `code`, whether or not the host has it already.
bool FiledErrorBesides(Message code);

// At the end of a call.
void ForgetHandedMessages() noexcept;

// For what is not the card being read: a set, a subcase, an object being written.
void WarnAbout(std::string_view name, int id, const std::string& text,
               SourceLine source = SourceLine::Here());

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
