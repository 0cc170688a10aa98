// The text of a deck: its files joined at their INCLUDE statements and cut into sections.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace deck {

// Bad input. The text is the whole message for the user.
class DeckError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SourceFile {
 public:
  // A line's number is that of the file's first line and those that come before it.
  SourceFile(std::string shownName, std::string fileText, size_t firstNumber = 1);
  // Its lines find it by its slot, which names it where it stands in memory.
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  ~SourceFile();

  static const SourceFile& InSlot(uint32_t slot);
  uint32_t Slot() const { return slot_; }
  // Of the line that holds the byte at `offset`.
  size_t NumberAt(size_t offset) const;

  std::string name;  // as messages show it: relative to the deck's folder
  std::string text;

 private:
  size_t firstNumber_;
  uint32_t slot_;
  // Where every so many lines start, found once a message asks for a number.
  mutable std::vector<size_t> marks_;
};

// A line that is not blank, without its comment and its trailing blanks. Kept small, since a deck
// may have millions of short lines.
class Line {
 public:
  // `text` lies within the file's text.
  Line(std::string_view text, const SourceFile& source)
      : start_(text.data()), size_(static_cast<uint32_t>(text.size())), slot_(source.Slot()) {}

  std::string_view Text() const { return {start_, size_}; }
  const SourceFile& File() const { return SourceFile::InSlot(slot_); }
  size_t Number() const;

  std::string Place() const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  const char* start_;
  uint32_t size_;
  uint32_t slot_;  // of its file
};

struct DeckText {
  std::deque<SourceFile> files;
  std::vector<std::string> paths;  // of each file read, as it was opened
  // Where an INCLUDE looked before the file that it read, as it looked: a file that is made in one
  // of these places later is read in that one's place.
  std::vector<std::string> searched;
  bool hasControl = false;  // the deck has a CEND
  std::vector<Line> executive;
  std::vector<Line> caseControl;
  std::vector<Line> preamble;  // what stands above BEGIN BULK in a deck without CEND
  std::vector<Line> bulk;
  std::optional<Line> earlyEnd;  // an included ENDDATA that cuts off text of the including file
};

DeckText LoadDeck(const std::string& path);

// Deck text in quotes for a message, cut short if it is long.
std::string Quote(std::string_view text);

}  // namespace deck
