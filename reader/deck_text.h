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

struct SourceFile {
  std::string name;  // as messages show it: relative to the deck's folder
  std::string text;
};

// A line that is not blank, without its comment and its trailing blanks. Kept small, since a deck
// may have millions of short lines.
struct Line {
  Line(std::string_view text, const SourceFile* source, size_t lineNumber)
      : file(source),
        number(static_cast<uint32_t>(lineNumber)),
        size_(static_cast<uint32_t>(text.size())),
        start_(text.data()) {}

  std::string_view Text() const { return {start_, size_}; }

  const SourceFile* file;
  uint32_t number;

  std::string Place() const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  uint32_t size_;
  const char* start_;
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
