/*
 * Loads the built plug-in library as a host does and checks what it leaves behind: factories in
 * the registry, state between translations, signal handlers and the locale. The registration tests
 * open the library by hand with dlopen, the reloading test uses bdfhost::Plugin, and most of the
 * rest use the DeckTest fixture. Several tests run each deck in tests/decks through Translate,
 * which fills `written` and `messages`, and compare those results between runs or with
 * FirstDifference.
 */
#include <dlfcn.h>

#include <clocale>
#include <csignal>

#include "host/app/message_report.h"
#include "host/io/type_translator.h"
#include "tests/support/deck_test.h"
#include "tests/support/written_decks.h"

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
  // RTLD_NOLOAD opens only what is still loaded, so null proves that dlclose unloaded the library
  // and the lookups below see the registry without it.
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
  // Registered first under the same name and priority, the rival makes the library's own
  // registration fail on load; unloading must then leave the rival in place.
  ASSERT_TRUE(QxVmkImportRegFileReaderFactory(kReader, 10000, &rival));
  dlclose(dlopen(kLibrary, RTLD_NOW));
  EXPECT_EQ(FindFileReaderFactory(kReader), &rival);
  // The rival lives on this stack frame, so its entry has to go before the test returns; EXPECT
  // above lets this line run even on failure.
  QxVmkImportUnRegFileReaderFactory(kReader, 10000, nullptr);
}

TEST(Reloading, AModelOutlivesThePluginThatReadItAndTheNextOneReadsOn) {
  QxVmkDataObjectSet model = NewModel();
  QxVmkDataObjectSet other = NewModel();
  // Each Plugin is a temporary that ends with its statement, so three different ones read, read
  // again and write.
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
      // Holds both ways: an incomplete write has to report an error, and a complete one none.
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
  // A failing read in between, so that its leftovers would show in the decks that follow.
  EXPECT_FALSE(Read("GRID,1,,x"));
  std::ranges::reverse(decks);
  for (const auto& deck : decks) EXPECT_EQ(outcomeOf(deck), first[deck]) << deck;
}

TEST(WrittenDecks, DifferInAnythingButIdsAndARealsLastDigit) {
  const std::string grid = "GRID           7       0     1.5      2.    -.25       0\n";
  // CEND makes the comparison start in case control, up to BEGIN BULK; the grid alone is taken as
  // bulk data from its first line.
  const std::string framed = "SOL          101\nCEND\nSUBCASE      1\nBEGIN BULK\n";
  // Reals may differ by less than 9.5 units of the last digit that eight columns hold: .0025912
  // and .0025913 are 1 unit of 1e-7 apart, .002591 and .002592 are 10.
  const struct {
    std::string one, two;
    bool same;
  } cases[] = {
      {grid, "GRID           8       01.500001      2.    -.25       0\n", true},
      {grid, "GRID           7       0     1.5     -.25              0\n", false},
      {grid, "GRID           7       0     1.6      2.    -.25       0\n", false},
      {framed + grid, "SOL          101\nCEND\nSUBCASE      2\nBEGIN BULK\n" + grid, true},
      {framed + "PARAM,WTMASS,.0025912\n", framed + "PARAM,WTMASS,.0025913\n", true},
      {framed + "PARAM,WTMASS,.002591\n", framed + "PARAM,WTMASS,.002592\n", false},
      {"$ a comment\n" + grid, grid + "$ another\n", true},
      {grid, grid + grid, false},
  };
  for (const auto& [one, two, same] : cases) {
    EXPECT_EQ(FirstDifference(one, two).empty(), same) << one << "and\n" << two;
  }
}

TEST_F(Plugin, ADeckThatItWroteComesBackAsTheSameCards) {
  for (const auto& deck : TestDecks()) {
    Translate(ContentOf(deck));
    // A copy, since Translate clears `written` before it reads the deck it was given.
    const std::string once = written;
    Translate(once);
    EXPECT_EQ(FirstDifference(once, written), "") << deck;
  }
}

// A write takes the signals that would end the process only while it has a draft on the disk.
TEST_F(Plugin, LeavesTheHostItsSignalsAndItsLocale) {
  // Copied, as a later setlocale may overwrite the string it returned.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  const auto own = +[](int) {};
  const auto interrupt = std::signal(SIGINT, SIG_DFL);
  const auto hangUp = std::signal(SIGHUP, own);
  const auto user = std::signal(SIGUSR1, SIG_IGN);
  Translate("GRID,1");
  // signal returns the handler it replaces, so one call reads what the translation left and
  // restores what was there before.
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
    // Proves that the comma is in force; otherwise the comparison would pass without testing it.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    Translate(ContentOf(deck));
    // Back to C before Messages formats again, and before the next deck's expected result.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(std::pair(written, Messages()), expected) << deck;
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
