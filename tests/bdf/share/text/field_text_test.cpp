/*
 * Checks the helpers that turn the text of card fields into id lists, component flags and numbers.
 * The tests hand literal fields straight to the helpers and read no deck. They dwell on the limits
 * of int, on malformed text and on where reading stops.
 */
#include "src/bdf/share/text/field_text.h"

#include <climits>

#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using FieldText = DeckTest;
using Fields = std::vector<std::string_view>;

TEST_F(FieldText, IdListsExpandTheirRanges) {
  EXPECT_THAT(ExpandIdList(Fields{"10", "THRU", "20", "BY", "5", "7", "30", "THRU", "32"}),
              ElementsAre(10, 15, 20, 7, 30, 31, 32));
  EXPECT_THAT(ExpandIdList(Fields{"5", "THRU", "3"}), IsEmpty());
  // The range ends at the largest int, so an expansion that steps past the end before comparing
  // would overflow.
  EXPECT_THAT(ExpandIdList(Fields{"2147483646", "THRU", "2147483647"}),
              ElementsAre(INT_MAX - 1, INT_MAX));
  EXPECT_THROW(ExpandIdList(Fields{"1", "THRU", "9", "BY", "0"}), VmkException);
  // These ends span 2^32 ids, so the range must throw instead of being expanded.
  EXPECT_THROW(ExpandIdList(Fields{"-2147483648", "THRU", "2147483647"}), VmkException);
  EXPECT_THROW(ExpandIdList(Fields{"7", "thru", "9"}), std::invalid_argument);
}

TEST_F(FieldText, ARangeOverExistingIdsPassesTheGapsOver) {
  const std::vector<int> existing = {2, 3, 8, 11, INT_MAX};
  EXPECT_THAT(ExpandIdList(Fields{"3", "THRU", "2147483647", "99"}, existing),
              ElementsAre(3, 8, 11, INT_MAX, 99));
  // The steps are 2, 5, 8 and 11, and 5 drops out because it does not exist. The lone 99 above is
  // kept though it does not exist either: only ranges are filtered.
  EXPECT_THAT(ExpandIdList(Fields{"2", "THRU", "11", "BY", "3"}, existing), ElementsAre(2, 8, 11));
}

TEST_F(FieldText, ComponentsGoToFlagsAndBack) {
  EXPECT_THAT(ComponentStringToFlags("613"), ElementsAre(1, 0, 1, 0, 0, 1));
  // Reading stops at the 9, so the 3 behind it sets no flag.
  EXPECT_THAT(ComponentStringToFlags("1293"), ElementsAre(1, 1, 0, 0, 0, 0));
  EXPECT_THROW(ComponentStringToFlags("1234561"), VmkException);
  EXPECT_EQ(ComponentFlagsToString(std::array{1, 0, 1}), "13");
  EXPECT_EQ(ComponentFlagsToString(std::array{1, 0, 1}, true), "46");
  // Only a flag of exactly 1 counts: the second gives 2 + 3 = 5, and the 2 in third place adds no
  // 6.
  EXPECT_EQ(ComponentFlagsToString(std::array{0, 1, 2}, false, 3), "5");
}

TEST_F(FieldText, RealsAreToldFromIntegers) {
  for (const char* text : {"1.5", "-.5", "1.5E3", "1E+5", "-1.5e-3"}) {
    EXPECT_TRUE(IsRealText(text)) << text;
  }
  // Without a point a text is no real, which rules out "1E5" and "1-5".
  for (const char* text : {"", "12", "1E5", "1.2.3", ".", "1-5", "1.E", "THRU"}) {
    EXPECT_FALSE(IsRealText(text)) << text;
  }
  EXPECT_TRUE(IsIntegerText("007"));
  for (const char* text : {"", "-1", "1.0"}) EXPECT_FALSE(IsIntegerText(text)) << text;
}

TEST_F(FieldText, NumbersReadAsInTheCLibraryButDoNotOverflow) {
  const std::pair<const char*, int> integers[] = {
      {"", 0},    {" +12abc", 12},          {"+-1", 0},
      {"2.9", 2}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
  for (const auto& [text, value] : integers) EXPECT_EQ(ParseInt(text), value) << text;
  // "1.-5" gives 1, as an exponent without its E is not read here.
  const std::pair<const char*, double> reals[] = {
      {"", 0.0}, {"x", 0.0}, {" +.5", 0.5}, {"1.-5", 1.0}, {"1,5", 1.0}, {"-1.E999", -HUGE_VAL}};
  for (const auto& [text, value] : reals) EXPECT_EQ(ParseReal(text), value) << text;
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
