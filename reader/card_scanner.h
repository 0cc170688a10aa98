// Cuts bulk-data lines into cards and fields: small, large and free, with their continuations.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reader/card.h"
#include "reader/deck_text.h"
#include "reader/layout.h"

namespace deck {

// The format lets a continuation with a named mark stand anywhere in the deck. This moves each
// such line behind the line that ends with its mark.
void GatherContinuations(std::vector<Line>& lines);

class CardScanner {
 public:
  // With `hasStatements`, a line that holds "=" is case control and becomes a card such as
  // "LOAD =", which no importer knows and which is therefore reported.
  CardScanner(std::span<const Line> lines, bool hasStatements)
      : lines_(lines), hasStatements_(hasStatements) {}

  // Fills the card with its fields in deck order, eight to a line. False after the last card.
  bool Next(Card& card);

 private:
  struct Parts;

  void MakeRoomForLines(Card& card) const;
  Parts Split(size_t index);
  bool IsStatement(size_t index) const;
  bool Continues(const Parts& parts, const Card& card) const;
  void Open(Parts& parts, Card& card);
  void Append(const Parts& parts, Card& card);
  void AppendFree(const Parts& parts, Card& card);
  bool IsClosingMark(std::string_view token, bool inFieldTen) const;

  void AddField(Card& card, std::string_view text, const Line& line, bool mustKeep = false);
  void AddField(Card& card, std::string_view text, std::string_view raw, const Line& line);
  void AddBlanks(size_t count, const Line& line);
  void PlaceBlanks(Card& card);
  size_t BlanksStart() const;
  size_t DropFrom() const;
  std::pair<size_t, size_t> SurplusBlankLines() const;
  void MergeDroppedRun();
  void PadToMultiple(size_t count);
  void CutTo(Card& card, size_t size);
  void StopAtMisplaced(Card& card);

  // Blank fields wait until data follows them, so that blanks at a card's end cost nothing, and
  // they are not kept where they mean nothing.
  struct Blanks {
    const Line* line;
    size_t count;
    size_t start;  // where the first of them stands, so that a card of many runs is not walked
  };

  std::span<const Line> lines_;
  bool hasStatements_;
  size_t next_ = 0;
  std::string expanded_;  // the current line with its tabs expanded
  size_t openEnd_ = 0;    // where data goes on after a free-field line that ends in a comma, or 0
  size_t size_ = 0;       // of the card, with its blanks
  std::vector<Blanks> blanks_;
  size_t blanksMatterBefore_ = 0;
  Layout::BlankGroups droppedGroups_;
  size_t mostBlankLines_ = 0;
  bool isChecked_ = false;  // its layout checks its fields
  Misplaced misplaced_ = nullptr;
  size_t checkAt_ = 0;      // the card's size at which it is next asked for a misplaced field
  bool isRefused_ = false;  // for a misplaced field, so that no more fields are kept
  size_t replication_ = 0;  // where the one kept behind the misplaced field lies, or kNone
  const Line* lastLine_ = nullptr;
};

}  // namespace deck
