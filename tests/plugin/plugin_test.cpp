#include <dlfcn.h>

#include <clocale>
#include <cmath>
#include <csignal>
#include <optional>
#include <regex>
#include <sstream>

#include <boost/algorithm/string.hpp>

#include "host/app/message_report.h"
#include "host/io/type_translator.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr char kLibrary[] = BINARY_DIR "/libQxVmkTranslatorBdf.so";
constexpr char kReader[] = "QxVmkImportFileReaderBdf";
constexpr char kWriter[] = "QxVmkExportFileWriterStructuralBdf";

TEST(Registration, LastsFromLoadToUnload) {
  void* library = dlopen(kLibrary, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  QxVmkImportFileReaderFactory* readers = FindFileReaderFactory(kReader);
  QxVmkExportFileWriterFactory* writers = FindFileWriterFactory(kWriter);
  ASSERT_TRUE(readers && writers);
  EXPECT_FALSE(
      QxTypeTranslator::RegisterFileExt(TranslatorType::Structural, "BDF", TranslatorFlag::All));
  EXPECT_FALSE(QxTypeTranslator::RegisterTranslatorImpl(TranslatorType::Structural, "bdf"));
  for (const char* name : {"QxVmkTranslatorInit", "QxVmkTranslatorExit"}) {
    auto* function = reinterpret_cast<int (*)()>(dlsym(library, name));
    ASSERT_NE(function, nullptr) << name;
    EXPECT_EQ(function(), 0);
  }

  QxVmkImportFileReader* first = readers->Create();
  QxVmkImportFileReader* second = readers->Create();
  EXPECT_EQ(first->GetName(), kReader);
  EXPECT_EQ(first->GetPriority(), 10000);
  EXPECT_EQ(readers->Destroy(first), 1);
  EXPECT_EQ(readers->Destroy(first), 0);
  readers->DestroyAll();
  EXPECT_EQ(readers->Destroy(second), 0);
  EXPECT_EQ(writers->Create()->GetName(), kWriter);

  dlclose(library);
  EXPECT_EQ(dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_EQ(FindFileReaderFactory(kReader), nullptr);
  EXPECT_EQ(FindFileWriterFactory(kWriter), nullptr);
}

TEST(Registration, ARefusedFactoryDoesNotUnregisterTheOneBeforeIt) {
  struct Rival : QxVmkImportFileReaderFactory {
    std::string GetName() const override { return kReader; }
    int GetPriority() const override { return 10000; }
    QxVmkImportFileReader* Create() override { return nullptr; }
    std::size_t Destroy(QxVmkImportFileReader*) override { return 0; }
    void DestroyAll() override {}
  } rival;
  ASSERT_TRUE(QxVmkImportRegFileReaderFactory(kReader, 10000, &rival));
  dlclose(dlopen(kLibrary, RTLD_NOW));
  EXPECT_EQ(FindFileReaderFactory(kReader), &rival);
  QxVmkImportUnRegFileReaderFactory(kReader, 10000, nullptr);
}

TEST(Reloading, AModelOutlivesThePluginThatReadItAndTheNextOneReadsOn) {
  QxVmkDataObjectSet model = NewModel();
  QxVmkDataObjectSet other = NewModel();
  ASSERT_TRUE(bdfhost::Plugin().Read(SOURCE_DIR "/examples/bracket.bdf", model));
  ASSERT_TRUE(bdfhost::Plugin().Read(SOURCE_DIR "/examples/bracket.bdf", other));
  EXPECT_TRUE(bdfhost::Plugin().Write(model, "/dev/null"));
  QxVmkTakeMessages();
}

using Plugin = DeckTest;

std::vector<std::filesystem::path> TestDecks() {
  return {std::filesystem::directory_iterator(SOURCE_DIR "/tests/decks"), {}};
}

TEST_F(Plugin, WriteSurvivesAnyOneMissingObjectAndFailsWhenItReportsAnError) {
  using namespace category;
  for (const auto& deck : TestDecks()) {
    Translate(ContentOf(deck));
    const QxVmkDataObjectSet whole = model;
    std::vector<QxVmkDataObject*> objects;
    for (const auto name :
         {kConstrainSet, kCoordinateSystem, kElementOption, kElementSet, kFunction, kLoadSet,
          kMaterial, kModelAttribute, kNodeSet, kProperty, kRegion, kSubcase}) {
      std::ranges::copy(whole.GetObjects(name), std::back_inserter(objects));
    }
    for (const QxVmkDataObject* missing : objects) {
      Reset();
      model = {};
      for (QxVmkDataObject* object : objects) {
        if (object != missing) model.Add(0, object);
      }
      const bool complete = Write();
      EXPECT_EQ(complete, bdfhost::MakeMessageReport(messages).errors == 0) << deck;
    }
  }
}

TEST_F(Plugin, TranslationsDoNotAffectEachOther) {
  std::vector<std::filesystem::path> decks = TestDecks();
  ASSERT_GT(decks.size(), 1);
  const auto outcomeOf = [this](const std::filesystem::path& deck) {
    Translate(ContentOf(deck));
    return std::pair(written, Messages());
  };
  std::map<std::filesystem::path, std::pair<std::string, Lines>> first;
  for (const auto& deck : decks) first[deck] = outcomeOf(deck);
  EXPECT_FALSE(Read("GRID,1,,x"));
  std::ranges::reverse(decks);
  for (const auto& deck : decks) EXPECT_EQ(outcomeOf(deck), first[deck]) << deck;
}

// A written real, "-1.234-5" or "12.5", as its value and one unit of its last digit.
std::optional<std::pair<double, double>> RealOf(const std::string& field) {
  static const std::regex real(R"(([-+]?)(\d*)\.(\d*)E?([-+]\d+)?)", std::regex::icase);
  std::smatch parts;
  if (!std::regex_match(field, parts, real) || parts[2].length() + parts[3].length() == 0) {
    return std::nullopt;
  }
  const int exponent = parts[4].matched ? std::stoi(parts[4].str()) : 0;
  const double value = std::stod(parts[1].str() + "0" + parts[2].str() + "." + parts[3].str() +
                                 "0e" + std::to_string(exponent));
  return std::pair(value, std::pow(10.0, exponent - static_cast<int>(parts[3].length())));
}

bool IsInteger(std::string_view field) {
  if (field.starts_with('-')) field.remove_prefix(1);
  return !field.empty() && std::ranges::all_of(field, [](char c) { return std::isdigit(c); });
}

// Case control in words, bulk data in fields of eight columns.
Lines FieldsOf(const std::string& line, bool bulk) {
  Lines fields;
  if (!bulk) {
    boost::split(fields, boost::trim_copy(line), boost::is_any_of(" =,()"),
                 boost::token_compress_on);
    return fields;
  }
  for (std::size_t column = 0; column < std::max<std::size_t>(line.size(), 8); column += 8) {
    fields.push_back(boost::trim_copy(line.substr(std::min(column, line.size()), 8)));
  }
  return fields;
}

// Where two written decks first differ, ids and a real's last digit aside; empty when they do not.
std::string FirstDifference(const std::string& one, const std::string& two) {
  const auto linesOf = [](const std::string& deck) {
    Lines lines;
    std::istringstream stream(deck);
    for (std::string line; std::getline(stream, line);) {
      if (!line.starts_with('$')) lines.push_back(line);
    }
    return lines;
  };
  const Lines first = linesOf(one), second = linesOf(two);
  if (first.size() != second.size()) {
    return std::to_string(first.size()) + " lines became " + std::to_string(second.size());
  }
  bool bulk = false;
  for (std::size_t number = 0; number < first.size(); ++number) {
    const Lines a = FieldsOf(first[number], bulk), b = FieldsOf(second[number], bulk);
    bulk = bulk || first[number].starts_with("BEGIN BULK");
    bool same = a.size() == b.size() && a[0] == b[0];
    for (std::size_t i = 1; same && i < a.size(); ++i) {
      if (a[i] == b[i] || (IsInteger(a[i]) && IsInteger(b[i]))) continue;
      const auto x = RealOf(a[i]), y = RealOf(b[i]);
      same = x && y && std::abs(x->first - y->first) < 9.5 * std::max(x->second, y->second);
    }
    if (!same) {
      return "line " + std::to_string(number + 1) + ": " + first[number] + " became " +
             second[number];
    }
  }
  return {};
}

TEST_F(Plugin, ADeckThatItWroteComesBackAsTheSameCards) {
  for (const auto& deck : TestDecks()) {
    Translate(ContentOf(deck));
    const std::string once = written;
    Translate(once);
    EXPECT_EQ(FirstDifference(once, written), "") << deck;
  }
}

// A write takes the signals that would end the process only while it has a draft on the disk.
TEST_F(Plugin, LeavesTheHostItsSignalsAndItsLocale) {
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  const auto own = +[](int) {};
  const auto interrupt = std::signal(SIGINT, SIG_DFL);
  const auto hangUp = std::signal(SIGHUP, own);
  const auto user = std::signal(SIGUSR1, SIG_IGN);
  Translate("GRID,1");
  EXPECT_EQ(std::signal(SIGINT, interrupt), SIG_DFL);
  EXPECT_EQ(std::signal(SIGHUP, hangUp), own);
  EXPECT_EQ(std::signal(SIGUSR1, user), SIG_IGN);
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}

TEST_F(Plugin, ADecimalCommaInTheHostsLocaleChangesNothing) {
  for (const auto& deck : TestDecks()) {
    Translate(ContentOf(deck));
    const auto expected = std::pair(written, Messages());

    setenv("LOCPATH", BINARY_DIR "/locales", 1);
    const bool isSet = std::setlocale(LC_ALL, "de_DE.UTF-8");
    unsetenv("LOCPATH");
    ASSERT_TRUE(isSet);
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    Translate(ContentOf(deck));
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(std::pair(written, Messages()), expected) << deck;
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
