#include "reader/deck_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "reader/large_buffers.h"
#include "reader/text.h"

namespace deck {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxIncludeDepth = 100;

// A file may be included again and again, as one block of requests is in every subcase. But a few
// files that each include the next twice would never end, so repeats draw on a budget of bytes.
constexpr size_t kRepeatBudget = size_t{16} << 20;
constexpr size_t kCostOfOpening = 512;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kInclude = "INCLUDE";

// Why the path cannot be read as a deck, or nothing. Devices and pipes might never end.
std::string_view WhyUnreadable(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return "does not exist";
  if (error) return "cannot be read";
  if (fs::is_directory(status)) return "is a directory";
  return fs::is_regular_file(status) ? "" : "is not a regular file";
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::ifstream stream(path, std::ios::binary);
  if (error || !stream) return std::nullopt;
  std::string text;
  MakeRoom(text, size);
  text.resize(size);
  if (!stream.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;

  while (text.ends_with('\0')) text.pop_back();  // padding to a whole block
  // A line may end in CR, CR LF, or CR CR LF, as some tools write it; two CRs before anything else
  // end two lines, one of them empty.
  const auto at = [&text](size_t index) { return index < text.size() ? text[index] : '\0'; };
  for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', cr + 1)) {
    if (at(cr + 1) != '\n' && !(at(cr + 1) == '\r' && at(cr + 2) == '\n')) text[cr] = '\n';
  }
  return text;
}

// Walks the physical lines of one file.
class LineCursor {
 public:
  explicit LineCursor(const SourceFile& file) : file_(&file), rest_(file.text) {}

  std::optional<Line> Next() {
    if (rest_.empty()) return std::nullopt;
    std::string_view text = rest_.substr(0, rest_.find('\n'));
    rest_ = Slice(rest_, text.size() + 1);
    // Not only on the first line: decks are often made by joining files.
    while (text.starts_with('\x1a')) text.remove_prefix(1);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const Line line{text, *file_};
    if (line.Text().size() != text.size()) line.Fail("the line is longer than a line can be");
    return line;
  }

 private:
  const SourceFile* file_;
  std::string_view rest_;
};

std::string_view WithoutComment(std::string_view text) {
  // Empty where it stands, so that its line can still tell its number.
  if (text.starts_with('#') || text.starts_with("//")) return text.substr(0, 0);
  return TrimRight(text.substr(0, text.find('$')));
}

bool StartsWithWord(std::string_view statement, std::string_view word) {
  return StartsIgnoringCase(statement, word) && LeadingName(statement).size() == word.size();
}

// What follows the two words, which may be written with or without blanks between them.
std::optional<std::string_view> AfterWords(std::string_view statement, std::string_view first,
                                           std::string_view second) {
  if (!StartsIgnoringCase(statement, first)) return std::nullopt;
  statement = TrimLeft(statement.substr(first.size()));
  if (statement.starts_with(',')) statement = TrimLeft(statement.substr(1));
  if (!StartsIgnoringCase(statement, second)) return std::nullopt;
  return TrimLeft(statement.substr(second.size()));
}

bool IsEndOfData(std::string_view statement) {
  return AfterWords(statement, "END", "DATA").has_value();
}

// Superelements, modules and auxiliary models number their cards on their own, so their sections
// cannot be merged into the main one.
bool OpensPartition(std::string_view statement) {
  const std::string_view rest =
      AfterWords(statement, "BEGIN", "BULK").value_or(TrimLeft(Slice(statement, 5)));
  const bool namesPartition =
      rest.find('=') != std::string_view::npos || StartsIgnoringCase(rest, "SUPER") ||
      StartsIgnoringCase(rest, "AUXMODEL") || StartsIgnoringCase(rest, "MODULE");
  return namesPartition && !rest.ends_with("=0") && !rest.ends_with(" 0");
}

// The file name of an INCLUDE. In quotes it may hold a "$" and run over several lines.
std::string ReadIncludeName(const Line& line, LineCursor& cursor) {
  std::string_view rest = TrimLeft(TrimLeft(line.Text()).substr(kInclude.size()));
  if (rest.starts_with(',') || rest.starts_with('=')) rest = TrimLeft(rest.substr(1));
  if (WithoutComment(rest).empty()) {
    const auto next = cursor.Next();
    rest = next ? TrimLeft(next->Text()) : "";
    if (!rest.starts_with('\'') && !rest.starts_with('"')) line.Fail("INCLUDE names no file");
  }
  const char quote = rest.front();
  if (quote != '\'' && quote != '"') return std::string(WithoutComment(rest));

  std::string name;
  rest.remove_prefix(1);
  while (rest.find(quote) == std::string_view::npos) {
    name += Trim(rest);
    const auto next = cursor.Next();
    if (!next) line.Fail("INCLUDE: the file name has no closing quote");
    rest = next->Text();
  }
  return name += Trim(rest.substr(0, rest.find(quote)));
}

// Room for every line of the file at once, so that a file of short lines is not copied again and
// again as it is read. Blank lines and comments need none, but room that is never touched costs
// nothing.
size_t LikelyLineCount(const SourceFile& file) {
  return std::count(file.text.begin(), file.text.end(), '\n') + 1;
}

class Loader {
 public:
  explicit Loader(const fs::path& path) : path_(path), folder_(path.parent_path()) {}

  DeckText Load() && {
    const std::string name = (path_.has_filename() ? path_.filename() : path_).string();
    if (const auto why = WhyUnreadable(path_); !why.empty()) {
      throw DeckError(name + ": the deck " + std::string(why));
    }
    auto text = ReadFile(path_);
    if (!text) throw DeckError(name + ": the deck cannot be read");
    const SourceFile& file = deck_.files.emplace_back(name, std::move(*text));
    deck_.paths.push_back(path_.string());
    known_[Identity(path_)] = &file;
    ReadLines(file, folder_);

    if (cend_ && !inBulk_) cend_->Fail("CEND is not followed by BEGIN BULK");
    if (!inBulk_ && lines_.empty()) throw DeckError(name + ": the deck is empty");
    deck_.hasControl = cend_.has_value();
    deck_.bulk = std::move(lines_);
    return std::move(deck_);
  }

 private:
  static fs::path Identity(const fs::path& path) {
    std::error_code error;
    fs::path identity = fs::canonical(path, error);
    return error ? path : identity;
  }

  void ReadLines(const SourceFile& file, const fs::path& folder) {
    open_.push_back(&file);
    const bool hasZeroByte = file.text.find('\0') != std::string::npos;
    LineCursor cursor(file);
    while (const auto whole = cursor.Next()) {
      const Line line{WithoutComment(whole->Text()), file};
      const std::string_view statement = TrimLeft(line.Text());
      if (statement.empty()) continue;
      if (end_) {
        if (&end_->File() != &file && !IsEndOfData(statement)) deck_.earlyEnd = end_;
        break;
      }
      if (hasZeroByte && line.Text().find('\0') != std::string_view::npos) {
        line.Fail("the file is binary, not the text of a deck");
      }
      if (StartsWithWord(statement, kInclude)) {
        Include(line, ReadIncludeName(*whole, cursor), folder);
      } else {
        Take(line, statement);
      }
    }
    open_.pop_back();
  }

  void Take(const Line& line, std::string_view statement) {
    if (IsEndOfData(statement)) {
      end_ = line;
    } else if (!cend_ && !inBulk_ && StartsWithWord(statement, "CEND")) {
      cend_ = line;
      deck_.executive = TakeLines();
    } else if (IsBegin(statement)) {
      if (OpensPartition(statement)) {
        line.Fail(Quote(statement) + ": bulk data in several partitions is not supported");
      }
      if (!inBulk_) (cend_ ? deck_.caseControl : deck_.preamble) = TakeLines();
      inBulk_ = true;
    } else {
      if (lines_.size() == lines_.capacity()) MakeRoom(lines_, LikelyLineCount(line.File()));
      lines_.push_back(line);
    }
  }

  // The lines of a section that has ended, in the room that they take: each section makes room for
  // as many lines as its file has, and the bulk data that follows wants that room again.
  std::vector<Line> TakeLines() {
    std::vector<Line> lines = std::exchange(lines_, {});
    lines.shrink_to_fit();
    return lines;
  }

  bool IsBegin(std::string_view statement) const {
    if (!StartsIgnoringCase(statement, "BEGI")) return false;
    if (AfterWords(statement, "BEGIN", "BULK") || AfterWords(statement, "BEGI", "BULK")) {
      return true;
    }
    // In executive control a bare BEGIN opens a DMAP program.
    return StartsWithWord(statement, "BEGIN") && (cend_ || inBulk_ || OpensPartition(statement));
  }

  // Beside the including file, else beside the deck, where solvers also look.
  fs::path Locate(const std::string& name, const fs::path& folder) {
    std::string withSlashes = name;
    std::replace(withSlashes.begin(), withSlashes.end(), '\\', '/');
    const fs::path places[] = {folder / name, folder / withSlashes, folder_ / name,
                               folder_ / withSlashes};
    for (const fs::path& path : places) {
      std::error_code error;
      if (!fs::exists(path, error)) continue;
      for (const fs::path* before = places; *before != path; ++before) {
        if (searched_.insert(*before).second) deck_.searched.push_back(before->string());
      }
      return path;
    }
    return folder / name;
  }

  void Include(const Line& line, const std::string& name, const fs::path& folder) {
    if (name.empty() || name.find('\0') != std::string::npos) line.Fail("INCLUDE names no file");
    const auto fail = [&](std::string_view why) {
      line.Fail("INCLUDE " + Quote(name) + " " + std::string(why));
    };
    const fs::path path = Locate(name, folder);
    if (const auto why = WhyUnreadable(path); !why.empty()) fail(why);
    if (open_.size() > kMaxIncludeDepth) fail("is nested too deeply");

    const SourceFile*& file = known_[Identity(path)];
    if (file == nullptr) {
      auto text = ReadFile(path);
      if (!text) fail("cannot be read");
      const fs::path shown =
          fs::path(name).is_absolute() ? path : path.lexically_proximate(folder_);
      file = &deck_.files.emplace_back(shown.string(), std::move(*text));
      deck_.paths.push_back(path.string());
    } else if (std::find(open_.begin(), open_.end(), file) != open_.end()) {
      fail("includes itself");
    } else if ((repeated_ += file->text.size() + kCostOfOpening) > kRepeatBudget) {
      fail("is included too many times");
    }
    ReadLines(*file, path.parent_path());
  }

  fs::path path_;
  fs::path folder_;
  DeckText deck_;
  std::vector<Line> lines_;  // of the section being read
  std::optional<Line> cend_;
  std::optional<Line> end_;
  bool inBulk_ = false;
  std::map<fs::path, const SourceFile*> known_;
  std::set<fs::path> searched_;
  std::vector<const SourceFile*> open_;
  size_t repeated_ = 0;
};

// The files of the decks being read, by slot. No file is moved in memory once its lines are cut.
std::vector<const SourceFile*> filesBySlot;

}  // namespace

SourceFile::SourceFile(std::string shownName, std::string fileText, size_t firstNumber)
    : name(std::move(shownName)),
      text(std::move(fileText)),
      firstNumber_(firstNumber),
      slot_(static_cast<uint32_t>(filesBySlot.size())) {
  filesBySlot.push_back(this);
}

// Asks for no memory, as a deck may be given up for the lack of it. The files of a deck go
// together, and so leave the end of the slots free for the next deck.
SourceFile::~SourceFile() {
  filesBySlot[slot_] = nullptr;
  while (!filesBySlot.empty() && filesBySlot.back() == nullptr) filesBySlot.pop_back();
}

const SourceFile& SourceFile::InSlot(uint32_t slot) { return *filesBySlot[slot]; }

size_t SourceFile::NumberAt(size_t offset) const {
  constexpr size_t kStride = 64;
  if (marks_.empty()) {
    marks_.push_back(0);
    size_t lines = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      if (++lines % kStride == 0) marks_.push_back(at + 1);
    }
  }
  const auto mark = std::upper_bound(marks_.begin(), marks_.end(), offset) - marks_.begin() - 1;
  const auto from = text.begin() + static_cast<std::ptrdiff_t>(marks_[mark]);
  const auto lines = std::count(from, text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
  return firstNumber_ + static_cast<size_t>(mark) * kStride + static_cast<size_t>(lines);
}

size_t Line::Number() const {
  const SourceFile& file = File();
  return file.NumberAt(static_cast<size_t>(start_ - file.text.data()));
}

std::string Line::Place() const { return File().name + ':' + std::to_string(Number()); }

void Line::Fail(const std::string& problem) const { throw DeckError(Place() + ": " + problem); }

DeckText LoadDeck(const std::string& path) { return Loader(path).Load(); }

std::string Quote(std::string_view text) {
  constexpr size_t kLongest = 40;
  std::string shown(text.substr(0, kLongest));
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
  return '"' + shown + (text.size() > kLongest ? "...\"" : "\"");
}

}  // namespace deck
