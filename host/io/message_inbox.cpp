/*
 * Collects the messages of translators and folds repeats together until the host takes them. A
 * delivered message is split into text and card, wrapped as a held message with a count of one,
 * and then either merged into the first one like it or appended. The inbox is shared by the whole
 * process, so repeats fold across deliveries too, up to the next take.
 */
#include "host/io/message_inbox.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <utility>

namespace KELVOR::ORBEX::VMK {
namespace {

QxVmkMessageFolds inbox;

// A text message carries its card at its end: "text    NAME    @@id".
void SplitOffCard(QxVmkMessage& message) {
  constexpr std::string_view kGap = "    ";
  constexpr std::string_view kIdMark = "    @@";
  const std::size_t id = message.text.rfind(kIdMark);
  // Without a mark the message stays whole. The second test keeps the unsigned subtraction below
  // from wrapping round.
  if (id == std::string::npos || id < kGap.size()) return;
  // Starting one gap before the mark keeps the two from overlapping. In "bad    CBAR    @@12" the
  // mark is at 11 and this gap at 3, which gives the name CBAR, the id 12 and the text "bad".
  const std::size_t name = message.text.rfind(kGap, id - kGap.size());
  if (name == std::string::npos) return;
  message.cardId = message.text.substr(id + kIdMark.size());
  message.cardName = message.text.substr(name + kGap.size(), id - name - kGap.size());
  message.text.resize(name);
}

// Must use no field that Fold ignores, or equal messages would miss each other. The card id is in
// neither, so that repeats on other cards meet.
std::size_t FoldHash(const QxVmkMessage& message) {
  const std::size_t text = std::hash<std::string>()(message.text);
  const std::size_t name = std::hash<std::string>()(message.cardName);
  // Multiplying by 4 frees the two low bits for the flags.
  return (text * 31 + name) * 4 + (message.isError ? 2 : 0) + (message.fromCode ? 1 : 0);
}

bool Fold(const QxVmkMessage& first, const QxVmkMessage& other) {
  return first.isError == other.isError && first.fromCode == other.fromCode &&
         first.text == other.text && first.cardName == other.cardName;
}

}  // namespace

bool QxVmkHeldMessage::IsShown(const std::string& cardId) {
  if (cardId == message.cardId) return true;
  if (moreCardIds.size() < kIdsKept) {
    return std::ranges::find(moreCardIds, cardId) != moreCardIds.end();
  }
  // The index is built from the list on first need; from then on AddRepeat adds each new id to
  // both.
  if (!shown_) {
    shown_ =
        std::make_unique<std::unordered_set<std::string>>(moreCardIds.begin(), moreCardIds.end());
  }
  return shown_->contains(cardId);
}

void QxVmkHeldMessage::AddRepeat(const std::string& cardId) {
  // Counts the repeat even when its id is empty or already kept.
  ++count;
  if (cardId.empty() || IsShown(cardId)) return;
  if (message.cardId.empty()) {
    message.cardId = cardId;
    return;
  }
  // The first few ids stand for the rest, but each name tells of another loss.
  const bool isName =
      !std::isdigit(static_cast<unsigned char>(cardId.front())) && cardId.front() != '-';
  // The one in the message counts too, so numeric ids stop at eight in all, while names are kept
  // without limit.
  if (isName || 1 + moreCardIds.size() < kIdsKept) {
    moreCardIds.push_back(cardId);
    if (shown_) shown_->insert(cardId);
  } else {
    moreIds = true;
  }
}

void QxVmkHeldMessage::AddRepeats(const QxVmkHeldMessage& other) {
  const std::size_t before = count;
  AddRepeat(other.message.cardId);
  for (const std::string& cardId : other.moreCardIds) AddRepeat(cardId);
  // The calls above counted one per id, not per repeat, so the count is set anew: 3 held and 5
  // arriving make 8, however many ids came along.
  count = before + other.count;
  moreIds = moreIds || other.moreIds;
}

void QxVmkMessageFolds::Add(QxVmkHeldMessage held) {
  const std::size_t hash = FoldHash(held.message);
  // Different messages may share a hash, so Fold decides.
  for (auto [at, end] = byHash_.equal_range(hash); at != end; ++at) {
    QxVmkHeldMessage& first = held_[at->second];
    if (Fold(first.message, held.message)) {
      first.AddRepeats(held);
      return;
    }
  }
  // The size before the push is the index that the new message gets.
  byHash_.emplace(hash, held_.size());
  held_.push_back(std::move(held));
}

QxVmkHeldMessages QxVmkMessageFolds::Take() {
  // The indices point into the row that is about to be handed over, so they go with it.
  byHash_.clear();
  return std::exchange(held_, {});
}

void QxVmkDeliverMessages(std::vector<QxVmkMessage> messages) {
  for (QxVmkMessage& message : messages) {
    // The text of a coded message is only its number, so its card fields are used as delivered.
    if (!message.fromCode) SplitOffCard(message);
    QxVmkHeldMessage held;
    const std::string cardId = std::exchange(message.cardId, {});
    held.message = std::move(message);
    held.AddRepeat(cardId);
    inbox.Add(std::move(held));
  }
}

QxVmkHeldMessages QxVmkTakeMessages() { return inbox.Take(); }

}  // namespace KELVOR::ORBEX::VMK
