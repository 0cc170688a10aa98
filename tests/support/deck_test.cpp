/*
 * Runs decks through the plug-in in a temporary folder of the test's own and turns the result into
 * lines that are easy to match. Read and Write go through files in that folder, in.bdf and
 * out.bdf, and collect their messages; Translate does both on a fresh model. Cards and CaseControl
 * then split `written` at BEGIN BULK. Messages pile up over calls until Reset.
 */
#include "tests/support/deck_test.h"

#include <unistd.h>

#include <boost/algorithm/string.hpp>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/app/message_report.h"
#include "src/bdf/share/framework/translator_globals.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

std::filesystem::path MakeFolder() {
  std::string name = std::filesystem::temp_directory_path() / "bdf_test_XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return name;
}

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string JoinFields(const std::string& line, std::size_t firstColumn) {
  std::string fields;
  for (std::size_t column = firstColumn; column < 72; column += 8) {
    // min keeps substr from throwing on a short line, whose missing fields come out blank.
    fields += boost::trim_copy(line.substr(std::min(column, line.size()), 8)) + ",";
  }
  return fields;
}

}  // namespace

DeckTest::DeckTest() : folder(MakeFolder()) {}

DeckTest::~DeckTest() {
  // These belong to the process, so what a test leaves would reach the next one.
  ClearTranslatorGlobals();
  QxVmkTakeMessages();
  std::filesystem::remove_all(folder);
}

void DeckTest::Reset() {
  model = NewModel();
  messages.clear();
  written.clear();
}

bool DeckTest::Read(const std::string& deck) {
  std::string text;
  // A fixed-column line whose first field is blank loses its alignment here.
  for (const std::string& line : SplitLines(deck)) text += boost::trim_left_copy(line) + "\n";
  const bool read = plugin.Read(MakeFile("in.bdf", text), model);
  TakeMessages();
  return read;
}

bool DeckTest::Write() {
  const bool complete = plugin.Write(model, folder / "out.bdf");
  // When a failed write leaves the file alone this is the earlier content, as Reset does not
  // delete it.
  written = ContentOf(folder / "out.bdf");
  TakeMessages();
  return complete;
}

void DeckTest::WriteAndFail() {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // Nobody reads until the write is over, so its output has to fit in the pipe's buffer.
  EXPECT_FALSE(plugin.Write(model, "/dev/fd/" + std::to_string(ends[1])));
  // With the write end still open, the read below would wait forever for the end.
  close(ends[1]);
  written = ContentOf("/dev/fd/" + std::to_string(ends[0]));
  close(ends[0]);
  TakeMessages();
  EXPECT_THAT(written, Not(HasSubstr("ENDDATA")));
}

void DeckTest::Translate(const std::string& deck) {
  Reset();
  EXPECT_TRUE(Read(deck) && Write()) << testing::PrintToString(Messages());
}

Lines DeckTest::Cards(std::string_view name) const {
  const std::size_t bulk = written.find("BEGIN BULK");
  Lines cards;
  for (const std::string& line : SplitLines(written.substr(bulk == std::string::npos ? 0 : bulk))) {
    if (line.empty() || line[0] == '$' || line == "BEGIN BULK" || line == "ENDDATA") continue;
    if (line[0] == '+') {
      // Continues the card before it; the blank fields at that card's end are still there to keep
      // the columns.
      cards.back() += JoinFields(line, 8);
    } else {
      cards.push_back(line.starts_with("PARAM,") ? line : JoinFields(line, 0));
    }
  }
  for (std::string& card : cards) boost::trim_right_if(card, boost::is_any_of(","));
  std::erase_if(cards, [name](const std::string& card) {
    return !name.empty() && card.substr(0, card.find(',')) != name;
  });
  return cards;
}

Lines DeckTest::CaseControl() const {
  const std::size_t bulk = written.find("BEGIN BULK");
  Lines lines = SplitLines(written.substr(0, bulk == std::string::npos ? 0 : bulk));
  for (std::string& line : lines) std::erase(line, ' ');
  // Blanks are gone by now, so "DISPLACEMENT = ALL" ends with =ALL as well.
  std::erase_if(lines, [](const std::string& line) {
    return line.empty() || line[0] == '$' || line.ends_with("=ALL");
  });
  return lines;
}

Lines DeckTest::Messages() const { return bdfhost::MakeMessageReport(messages).lines; }

int DeckTest::Count(Message code) const {
  int count = 0;
  for (const QxVmkHeldMessage& held : messages) {
    if (held.message.fromCode && held.message.text == std::to_string(static_cast<int>(code))) {
      // Counts occurrences: one held message with count 3 adds 3.
      count += static_cast<int>(held.count);
    }
  }
  return count;
}

void DeckTest::ExpectOnlyMessage(const std::string& text) const {
  if (text.empty()) {
    EXPECT_THAT(Messages(), IsEmpty());
  } else {
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr(text)));
  }
}

QxVmkDataMeshElementSet& DeckTest::Elements(ElementType type) const {
  for (auto* set : All<QxVmkDataMeshElementSet>()) {
    if (set->GetType() == type) return *set;
  }
  throw std::runtime_error("the model has no elements of this type");
}

std::string DeckTest::MakeFile(const std::string& name, const std::string& content) const {
  // The temporary stream closes at the semicolon, so the content is in the file before the path is
  // given out.
  std::ofstream(folder / name) << content;
  return folder / name;
}

std::string DeckTest::ContentOf(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file).rdbuf();
  return content.str();
}

void DeckTest::TakeMessages() {
  for (QxVmkHeldMessage& held : QxVmkTakeMessages()) messages.push_back(std::move(held));
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
