/*
 * Checks the lowest layer of the writer: how a real is squeezed into a field and how fields are
 * laid out on card lines. `CardWriter` collects the fields of a card and puts them on the static
 * stream of `QxBdfWriter` once `End` is called. The fixture points that stream at a scratch file,
 * and a test reads the file back after its last card.
 */
#include "src/bdf/writer/bdf_writer.h"

#include <random>
#include <span>
#include <vector>

#include "src/bdf/writer/card_writer.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

class BdfWriter : public DeckTest {
 protected:
  BdfWriter() { QxBdfWriter::GetStream().open(folder / "text", std::ios::out); }
  ~BdfWriter() override { QxBdfWriter::GetStream().close(); }

  // Closing the stream brings buffered text to the file. Cards written afterwards would be lost,
  // so this must come last in a test.
  std::string Text() {
    QxBdfWriter::GetStream().close();
    return ContentOf(folder / "text");
  }
};

TEST_F(BdfWriter, RealsFitEightColumns) {
  // Digits that do not fit are cut, not rounded: 123456789 gives 1.2345+8. The sign takes a column
  // too, so 1.019e-4 fits as .0001019 while its negative needs the exponent form, and -1.01e-4 is
  // short enough to do without it.
  const std::pair<double, std::string> cases[] = {
      {1.0, "1."},
      {0.0, "0."},
      {-0.25, "-.25"},
      {1234567.0, "1234567."},
      {-123456.789, "-123457."},
      {123456789.0, "1.2345+8"},
      {9999999.6, "1.+7"},
      {1.0e-5, "1.-5"},
      {-0.000012345, "-1.234-5"},
      {0.00012345678, "1.2345-4"},
      {-1.019e-4, "-1.019-4"},
      {1.019e-4, ".0001019"},
      {-1.01e-4, "-.000101"},
      {-9.9999949e-4, "-9.999-4"},
      {1000.00012, "1000."},
      {0.0012345678, ".0012345"},
      {1.0e10, "1.+10"},
      {-1.23456e-100, "-1.2-100"},
      // Above the size that counts as zero, and kept above it.
      {1.00042e-11, "1.001-11"},
      {-1.0004e-11, "-1.01-11"},
      {1.0e-11, "1.-11"},
  };
  for (const auto& [value, field] : cases) CardWriter("R").Real(value).End();
  std::string expected;
  for (const auto& [value, field] : cases) {
    // The name takes eight columns and the value is right-aligned in the next eight, so 15 columns
    // follow the R.
    expected += "R" + std::string(15 - field.size(), ' ') + field + "\n";
  }
  EXPECT_EQ(Text(), expected);
}

TEST_F(BdfWriter, RealsHaveTheDigitsOfPrintf) {
  std::mt19937 random(1);
  for (int i = 0; i < 100000; ++i) {
    // Eight digits put every tenth value on a rounding tie, and the offset some beside a power of
    // ten.
    const double digits = i % 2 ? random() % 100000000 : 99999990 + random() % 20;
    const double value = (i % 3 ? 1 : -1) * digits / std::pow(10.0, random() % 13);
    char printed[32];
    // Seven digits and the point fill eight columns; a minus sign costs one digit.
    std::snprintf(printed, sizeof printed, "%.*g", value < 0 ? 6 : 7, value);
    std::string expected = printed;
    // Exponent forms and values below 1e-3 are laid out differently from printf, so they are not
    // compared. This also removes zero, whose only digit the erase below would take.
    if (expected.find('e') != std::string::npos || std::abs(value) < 1e-3) continue;
    if (expected.find('.') == std::string::npos) expected += '.';
    if (std::abs(std::stod(expected)) < 1) expected.erase(expected.find('0'), 1);
    // Leading zeros after the point use up columns: 0.01234567 becomes .01234567, nine characters,
    // and loses its last digit.
    ASSERT_EQ(QxBdfWriter::FormatReal(value, 7), expected.substr(0, 8)) << printed;
  }
}

TEST_F(BdfWriter, ARealWrittenAgainHasItsOwnDigits) {
  std::mt19937 random(2);
  std::vector<double> values;
  // The 20,000 writes draw from just 6,000 values, so many are written repeatedly, between others.
  // A text kept from an earlier write must not turn up for another value.
  for (int i = 0; i < 6000; ++i) values.push_back((random() % 2000000) / std::pow(10.0, i % 9) - 1);
  std::string expected;
  const auto write = [&](double value, std::size_t width) {
    CardWriter("R").Real(value).End();
    const std::string field = QxBdfWriter::FormatReal(value, static_cast<int>(width) - 1);
    expected += "R" + std::string(7 + width - field.size(), ' ') + field + "\n";
  };
  for (int i = 0; i < 20000; ++i) write(values[random() % values.size()], 8);
  // The same values now go into 16 columns, so a text made for the small width must not be used
  // again. The last write checks the way back.
  QxBdfWriter::SetFieldFormat(QxBdfWriter::FieldFormat::Large);
  for (const double value : std::span(values).first(20)) write(value, 16);
  // The format is static and would otherwise carry over into later tests.
  QxBdfWriter::SetFieldFormat(QxBdfWriter::FieldFormat::Small);
  write(values.front(), 8);
  EXPECT_EQ(Text(), expected);
}

TEST_F(BdfWriter, TheNinthFieldStartsAContinuationLine) {
  CardWriter("FULL").Ints(std::array{1, 2, 3, 4, 5, 6, 7, 8}).End();
  // Seven blanks put the 9 in the ninth place, which opens a second line. The eight values of FULL
  // end exactly at the edge and open none.
  CardWriter("MORE").Text("A").Blank(7).Int(9).End();
  EXPECT_EQ(Text(),
            "FULL           1       2       3       4       5       6       7       8\n"
            "MORE           A                                                        +       \n"
            "+              9\n");
}

TEST_F(BdfWriter, AnAbandonedCardLeavesNothing) {
  SectionCounter section("LOAD");
  // Nine blanks run past the first line, so even a card that already needs a continuation must
  // vanish when it is dropped without `End`.
  CardWriter("HALF", section).Blank(9);
  CardWriter("WHOLE").Int(1).End();
  EXPECT_EQ(Text(), "WHOLE          1\n");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
