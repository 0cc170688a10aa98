// The layout of a card as data, and its use to check and complete the card's fields.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "reader/card.h"

namespace deck {

// Does for one card what its layout cannot say.
using Rule = void (*)(Card&);

// The first field of a card, of those read so far, that its rule would refuse for having no place
// in it, whatever fields follow; npos where the rule could still place every one.
using Misplaced = size_t (*)(const Card&);

// A row of the table in card_layouts.cpp, which explains the notation.
struct LayoutRow {
  std::string_view names;
  std::string_view group;
  std::string_view fields;
  Rule rule = nullptr;
  Misplaced misplaced = nullptr;
};

std::span<const LayoutRow> LayoutRows();

class Layout {
 public:
  explicit Layout(const LayoutRow& row);

  std::string_view Group() const { return group_; }

  // False for the cards that are only reported.
  bool IsChecked() const { return !head_.empty() || tailKind_ != Tail::Open; }

  void Complete(Card& card) const;

  // Lets a card that is refused in any case stop growing long before its end.
  Misplaced FindsMisplaced() const { return misplaced_; }

  // From this raw field on a blank field means nothing, as no importer sees it or the blanks are
  // taken out. Before it, a blank holds the place of the fields behind it.
  size_t BlanksMatterBefore() const;

  // From raw field `first` on, a card of whole groups of `width` fields drops its blank groups, so
  // they need not be kept at all. A width of 0 where the fields hold no such groups.
  struct BlankGroups {
    size_t first = 0;
    size_t width = 0;
  };
  BlankGroups DroppedGroups() const;

  // Where the field of this name lies in a completed card: at raw field `first` and, for a field of
  // the row's list, groups or pairs, also at every `stride`-th behind it. Each is part of a member
  // of `width` fields that begins `offset` fields before it. None for a name that the row lacks.
  struct FieldPlace {
    size_t first = 0;
    size_t stride = 0;
    size_t offset = 0;
    size_t width = 1;
  };
  std::optional<FieldPlace> PlaceOf(std::string_view name) const;

  // Of a run of blank lines from the second line on, more than this many mean what this many do,
  // so the rest need not be kept. 0 where every blank line counts.
  size_t MostBlankLines() const { return mostBlankLines_; }

 private:
  enum class Tail { Open, End, List, Groups, Pairs };

  struct Slot {
    std::string_view name;
    FieldKind kind;
    size_t copies = 0;      // the field whose value is the default, or 0
    uint32_t fallback = 0;  // else the default, as every card holds it; 0 for none
    bool isRequired = false;
  };

  void AddSlot(std::string_view word, FieldKind kind);
  static void Fill(Card& card, size_t index, const Slot& slot);
  void CompleteList(Card& card, size_t first) const;
  void CompleteGroups(Card& card, size_t first) const;
  void ClosePairs(Card& card, size_t first) const;

  std::string_view group_;
  Rule rule_;
  Misplaced misplaced_;
  std::vector<Slot> head_;
  std::vector<Slot> tail_;
  Tail tailKind_ = Tail::Open;
  size_t mostGroups_ = 0;  // 0 for no limit
  bool dropsBlankLines_ = false;
  size_t mostBlankLines_ = 0;
  size_t mostFields_ = 0;  // 0 for no limit
  static constexpr size_t kBehindTheRow = std::string_view::npos;
  size_t gapsFrom_ = 0;  // 0 where every blank holds a place
};

// Null for a name that the table does not hold.
const Layout* FindLayout(std::string_view name);

}  // namespace deck
