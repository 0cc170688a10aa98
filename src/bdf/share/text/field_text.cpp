/*
 * Turns card fields into id lists and component flags, writes flags back as digits, and tells
 * integer text from real text. Both forms of ExpandIdList eat their fields through TakeRange,
 * which shortens the caller's span by at least one field each time, so their loops end. Bad ids
 * surface as std::invalid_argument, while broken ranges and overlong component texts go through
 * ThrowError into the message log.
 */
#include "src/bdf/share/text/field_text.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Wider than int, so that stepping past the last id cannot overflow.
struct IdRange {
  std::int64_t first;
  std::int64_t last;
  std::int64_t step = 1;
  bool thru = false;
};

int RequireId(std::string_view field) {
  const std::optional<int> id = LeadingInt(field);
  if (!id) throw std::invalid_argument("not an id");
  return *id;
}

// Takes the next id or range off the front of the fields.
IdRange TakeRange(std::span<const std::string_view>& fields) {
  const int first = RequireId(fields[0]);
  IdRange range{first, first};
  std::size_t taken = 1;
  // THRU and BY count only when a field follows them. In "5 THRU" the 5 is taken as a single id,
  // and the next call then throws on THRU because it is no id.
  if (fields.size() > 2 && fields[1] == "THRU") {
    range.last = RequireId(fields[2]);
    range.thru = true;
    taken = 3;
    if (fields.size() > 4 && fields[3] == "BY") {
      range.step = RequireId(fields[4]);
      taken = 5;
    }
    if (range.step < 1) ThrowError("the step after BY is below 1; card left out");
    // Only a warning, since both callers' loops run zero times for such a range.
    if (range.last < range.first) Warn("a THRU range runs backwards and names nothing");
  }
  fields = fields.subspan(taken);
  return range;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsExponentLetter(char c) { return c == 'E' || c == 'e'; }

}  // namespace

std::vector<int> ExpandIdList(std::span<const std::string_view> fields) {
  std::vector<int> ids;
  while (!fields.empty()) {
    const IdRange range = TakeRange(fields);
    // A range holds (last - first) / step + 1 ids, hence >= and not >. From an empty list, 1 THRU
    // 2000000 passes with 1999999 and 1 THRU 2000001 throws. Testing before the loop keeps a huge
    // range from filling memory first.
    if (std::ssize(ids) + (range.last - range.first) / range.step >= std::int64_t{kMaxListedIds}) {
      ThrowError("its THRU ranges hold too many ids; card left out");
    }
    for (auto id = range.first; id <= range.last; id += range.step) {
      ids.push_back(static_cast<int>(id));
    }
  }
  return ids;
}

std::vector<int> ExpandIdList(std::span<const std::string_view> fields,
                              std::span<const int> existing) {
  std::vector<int> ids;
  while (!fields.empty()) {
    const IdRange range = TakeRange(fields);
    if (!range.thru) {
      ids.push_back(static_cast<int>(range.first));
      continue;
    }
    // The cost follows the existing ids inside the range, not its width. Steps count from the
    // range's first id: 10 THRU 20 BY 5 over 10, 12, 15, 21 gives 10 and 15.
    for (auto id = std::lower_bound(existing.begin(), existing.end(), range.first);
         id != existing.end() && *id <= range.last; ++id) {
      if ((*id - range.first) % range.step == 0) ids.push_back(*id);
    }
  }
  return ids;
}

DofFlags ComponentStringToFlags(std::string_view text) {
  DofFlags flags{};
  if (text.size() > flags.size()) ThrowError(Message::TooManyComponents);
  for (const char digit : text) {
    if (digit < '1' || digit > '6') {
      // A lone "0" names no component and passes silently; "12a3" sets 1 and 2, warns, and drops
      // the 3.
      if (text != "0") Warn("components from the first digit outside 1 to 6 on are left out");
      break;
    }
    // A solver that holds to the format wants each component once.
    if (std::exchange(flags[digit - '1'], 1) == 1) {
      Warn(std::string("component ") + digit + " is given twice; it counts once");
    }
  }
  return flags;
}

std::string ComponentFlagsToString(std::span<const int> flags, bool rotational, int offset) {
  // Three rotational flags 0, 1, 1 start at 4 and give "56". With six flags `rotational` changes
  // nothing, as the position already tells the component.
  const int first = offset + (rotational && flags.size() == 3 ? 4 : 1);
  std::string text;
  for (int i = 0; i < std::ssize(flags); ++i) {
    if (flags[i] == 1) text += std::to_string(first + i);
  }
  return text;
}

bool IsIntegerText(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, IsDigit);
}

bool IsRealText(std::string_view text) {
  int signs = 0;
  int exponents = 0;
  int points = 0;
  int digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.') {
      ++points;
    } else if (IsExponentLetter(text[i]) && i + 1 < text.size()) {
      // An exponent letter must have something after it and a sign must stand first or right after
      // such a letter, so "1.5E" and "1.5+3" are both rejected.
      ++exponents;
    } else if ((text[i] == '+' || text[i] == '-') && (i == 0 || IsExponentLetter(text[i - 1]))) {
      ++signs;
    } else {
      return false;
    }
  }
  if (digits == 0 || exponents > 1) return false;
  return points == 1 || (points == 0 && signs > 0 && exponents == 1);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
