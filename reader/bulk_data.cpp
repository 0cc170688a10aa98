#include "reader/bulk_data.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "reader/card.h"
#include "reader/card_scanner.h"
#include "reader/large_buffers.h"
#include "reader/layout.h"
#include "reader/numbers.h"
#include "reader/references.h"

namespace deck {
namespace {

// The fields of GRDSET, BAROR and BEAMOR, under the name of the card whose blanks they fill.
using Presets = std::map<std::string, std::vector<std::string>, std::less<>>;

// Ranges let a short card grow. No real deck grows by more fields than this.
constexpr size_t kMostRangeFields = 5'000'000;

void ApplyPreset(const std::vector<std::string>& preset, Card& card) {
  enum { X1 = 5, X2, X3 };
  // An orientation is taken whole when the card or its preset gives it as a grid.
  const auto number = ParseNumber(preset[X1]);
  const bool keepsOrientation = card.Name() != "GRID" && !card.AreBlank(X1, 3) &&
                                (card.IsInteger(X1) || (number && number->IsInteger()));
  for (size_t index = 2; index < preset.size(); ++index) {
    const bool isPreset = index == 2 || index >= (card.Name() == "GRID" ? X2 : X1);
    if (isPreset && !(keepsOrientation && index >= X1 && index <= X3)) {
      card.SetIfBlank(index, preset[index]);
    }
  }
}

class Packer {
 public:
  explicit Packer(Presets presets) : presets_(std::move(presets)) {}

  void Read(const DeckText& deck) {
    size_t size = 0;
    for (const SourceFile& file : deck.files) size += file.text.size();
    MakeRoom(bulk_.store, size);

    for (CardScanner scanner(deck.preamble, true); scanner.Next(card_);) Take();
    for (CardScanner scanner(deck.bulk, false); scanner.Next(card_);) Take();
    if (deck.earlyEnd) {
      // Solvers stop there too, but the user should hear of it.
      card_.Reset(*deck.earlyEnd);
      card_.Set(0, "TEXT AFTER ENDDATA");
      card_.Set(1, std::to_string(deck.earlyEnd->Number()));
      Take();
    }
  }

  bool MetPresetLate() const { return metPresetLate_; }
  Presets TakePresets() { return std::move(presets_); }
  BulkData TakeBulkData() {
    for (Told& told : told_) {
      if (told.more == 1) told.text += ", as is 1 more field of " + told.name + " cards";
      if (told.more > 1) {
        told.text +=
            ", as are " + std::to_string(told.more) + " more fields of " + told.name + " cards";
      }
      bulk_.warnings.push_back(std::move(told.text));
    }
    return std::move(bulk_);
  }

 private:
  void Take() {
    // Cards come in long runs of one name.
    if (card_.Name() != name_) Select(card_.Name());
    if (preset_ != nullptr) ApplyPreset(*preset_, card_);
    const size_t given = card_.Size();
    if (layout_ != nullptr) layout_->Complete(card_);
    if (layout_ == nullptr) card_.TrimTo(2);
    if (references_ != nullptr) CheckReferenceFields(*references_, card_);
    TellRespellings();
    if (list_ == nullptr) return RecordPreset();

    constexpr size_t kMostPadding = 64;
    if (card_.Size() > given + kMostPadding && (grown_ += card_.Size()) > kMostRangeFields) {
      card_.Fail(1, "takes the deck's ranges beyond what can be spelled out");
    }
    Pack();
  }

  void Select(std::string_view name) {
    name_ = name;
    layout_ = FindLayout(name);
    references_ = FindReferences(name);
    const auto preset = presets_.find(name);
    preset_ = preset == presets_.end() ? nullptr : &preset->second;
    const std::string_view group = layout_ != nullptr ? layout_->Group() : "untranslated";
    list_ =
        group.empty() ? nullptr : &bulk_.lists.try_emplace(name_, CardList{group}).first->second;
    toldOfName_ = &toldOf_[name_];
  }

  void TellRespellings() {
    for (int respelling = 0; respelling < Card::kRespellings; ++respelling) {
      const Card::Respelled& respelled = card_.RespelledAs(Card::Respelling(respelling));
      if (respelled.count == 0) continue;
      size_t& told = (*toldOfName_)[respelling];
      if (told != 0) {
        told_[told - 1].more += respelled.count;
        continue;
      }
      std::string text =
          card_.LineOf(respelled.given).Place() + ": " + card_.SubjectOf(respelled.given);
      text += respelling == Card::kIntegerAsReal ? " is an integer where a real is wanted"
                                                 : " is a real where an integer is wanted";
      (text += "; it is read as ") += card_.TextOf(respelled.read);
      told_.push_back({name_, std::move(text), respelled.count - 1});
      told = told_.size();
    }
  }

  void RecordPreset() {
    const char* const target = name_ == "GRDSET" ? "GRID" : name_ == "BAROR" ? "CBAR" : "CBEAM";
    std::vector<std::string> fields;
    for (const Field& field : card_.fields) fields.emplace_back(card_.TextOf(field));
    const auto [preset, isNew] = presets_.emplace(target, fields);
    if (preset->second != fields) {
      card_.LineOf(card_.fields.front()).Fail(name_ + " is given twice, with different values");
    }
    if (isNew && bulk_.lists.contains(target)) metPresetLate_ = true;
  }

  void Pack() { PackCard(card_, *list_, bulk_.store); }

  // A warning of a kind of reading that cards of one name were given.
  struct Told {
    std::string name;
    std::string text;
    size_t more;
  };
  std::vector<Told> told_;
  // By card name and kind of reading: 1 more than the warning's place in `told_`, or 0.
  std::map<std::string, std::array<size_t, Card::kRespellings>, std::less<>> toldOf_;
  std::array<size_t, Card::kRespellings>* toldOfName_ = nullptr;

  Presets presets_;
  bool metPresetLate_ = false;
  size_t grown_ = 0;
  BulkData bulk_;
  Card card_;

  std::string name_;
  const Layout* layout_ = nullptr;
  const CardReferences* references_ = nullptr;
  const std::vector<std::string>* preset_ = nullptr;
  CardList* list_ = nullptr;  // null for a card that gives presets
};

}  // namespace

void PackCard(const Card& card, CardList& list, std::string& store) {
  const std::span<const Field> fields = std::span(card.fields).subspan(1);
  const size_t offset = store.size();
  // Room is made ahead of the fields, so that each field's text is looked up once; room that is
  // left over is given back behind the card.
  constexpr size_t kAhead = 256;
  // A long card is measured first, so that the store grows once, and no more than it must.
  if (fields.size() > kAhead) {
    size_t size = fields.size();
    for (const Field& field : fields) size += card.TextOf(field).size();
    MakeRoom(store, size + kAhead);
  }
  static_assert(kAhead > Card::kSlack);
  size_t end = offset;
  for (const Field& field : fields) {
    const std::string_view text = card.TextOf(field);
    if (end + text.size() + Card::kSlack >= store.size()) {
      store.resize(end + text.size() + kAhead, kFieldEnd);
    }
    char* const out = store.data() + end;
    if (text.size() <= Card::kSlack) {
      std::memcpy(out, text.data(), Card::kSlack);
    } else {
      std::memcpy(out, text.data(), text.size());
    }
    out[text.size()] = kFieldEnd;
    end += text.size() + 1;
  }
  store.resize(end);
  const size_t size = end - offset;
  if (size > std::numeric_limits<uint32_t>::max()) {
    card.LineOf(card.fields.front())
        .Fail(std::string(card.Name()) + " is longer than a card can be");
  }
  MakeRoom(list.cards, 1);
  list.cards.push_back({offset, static_cast<int>(fields.size()), LeadingInteger(card.Text(1)),
                        &card.LineOf(card.fields.front()), static_cast<uint32_t>(size)});
}

BulkData ReadBulkData(DeckText& deck) {
  GatherContinuations(deck.bulk);
  // A GRDSET also holds for the grids above it, so such a deck is read a second time.
  for (Presets presets;;) {
    Packer packer(std::move(presets));
    packer.Read(deck);
    if (!packer.MetPresetLate()) return packer.TakeBulkData();
    presets = packer.TakePresets();
  }
}

}  // namespace deck
