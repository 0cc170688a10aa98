#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <regex>
#include <thread>

#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

class Bdfhost : public DeckTest {
 protected:
  // Runs in the test's folder and gives the exit status.
  int Run(const std::string& arguments, const std::string& program = BINARY_DIR "/bdfhost") {
    const std::string command =
        "cd '" + folder.string() + "' && '" + program + "' " + arguments + " >output 2>&1";
    const int status = std::system(command.c_str());
    output = ContentOf(folder / "output");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;
};

TEST_F(Bdfhost, SaysInWordsWhatWasLeftOutAndFoldsRepeats) {
  std::string deck =
      "GRID,1,,0.,0.,0.,,123\nCTETRA,1,1,1,1,1,1\nGRID,2,9\nNOSUCH,77\nPSOLID,1,5\nMAT1,5,1.,,.3\n";
  for (int id = 11; id <= 20; ++id) deck += "CONROD," + std::to_string(id) + ",1,2\n";
  MakeFile("in.bdf", deck);
  EXPECT_EQ(Run("in.bdf out.bdf"), 3);
  EXPECT_EQ(
      output,
      "error: in.bdf:3: GRID 2: CP \"9\" names nothing; it must name a coordinate system; card "
      "left out\n"
      "warning 26: NOSUCH 77: card not translated\n"
      "warning: GRID 1: the permanent constraint PS is left out\n"
      "warning 26: CONROD 11, 12, 13, 14, 15, 16, 17, 18, ...: card not translated (10 times)\n"
      "the model holds 1 node, 1 element and 0 analysis steps; 1 error, 12 warnings\n");
}

TEST_F(Bdfhost, ShowsEveryNameAndEndsWellAfterWarnings) {
  std::string deck;
  for (const char* name : {"A", "B", "C", "D", "E", "F", "H", "I", "K6ROT"}) {
    deck += std::string("PARAM,") + name + ",1\n";
  }
  MakeFile("in.bdf", deck);
  EXPECT_EQ(Run("in.bdf out.bdf"), 0);
  EXPECT_THAT(output, HasSubstr("PARAM A, B, C, D, E, F, H, I, K6ROT: card not translated"));
}

TEST_F(Bdfhost, AFullDiskLeavesTheOldFileAndNothingBesideIt) {
  std::string deck;
  for (int id = 1; id <= 100; ++id) deck += "GRID," + std::to_string(id) + "\n";
  MakeFile("in.bdf", deck);
  MakeFile("out.bdf", "old");
  EXPECT_EQ(Run("--fsize=1000 '" BINARY_DIR "/bdfhost' in.bdf out.bdf", "prlimit"), 1);
  EXPECT_THAT(output, HasSubstr("out.bdf: cannot be written"));
  EXPECT_EQ(ContentOf(folder / "out.bdf"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

TEST_F(Bdfhost, EachFailureHasAMessageAndAStatus) {
  MakeFile("in.bdf", "GRID,1\n");
  MakeFile("bad.bdf", "GRID,1\nGRID,17,,1.2.3\n");
  std::filesystem::create_symlink("in.bdf", folder / "link.bdf");
  const struct {
    std::string arguments;
    int status;
    std::string says;
  } cases[] = {
      {"missing.bdf out.bdf", 1, "missing.bdf: no such file"},
      {"bad.bdf out.bdf", 1,
       "error: bad.bdf:2: GRID 17: field 4 \"1.2.3\" is not a number\nerror 40"},
      {"in.bdf no/out.bdf", 1, "no/out.bdf: cannot be opened for writing: No such file"},
      {"in.bdf /dev/full", 1, "/dev/full: cannot be written: No space left"},
      {"in.bdf link.bdf", 2, "link.bdf is the same file as in.bdf"},
      {"in.bdf", 2, "usage: bdfhost"},
      {"in.bdf ''", 2, "usage: bdfhost"},
      {"--fast in.bdf", 2, "usage: bdfhost"},
      {"--help", 0, "usage: bdfhost"},
  };
  for (const auto& [arguments, status, says] : cases) {
    EXPECT_EQ(Run(arguments), status) << arguments;
    EXPECT_THAT(output, HasSubstr(says));
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bdf"));
  EXPECT_EQ(ContentOf(folder / "in.bdf"), "GRID,1\n");
}

// Nor does it make a file that an INCLUDE would read before the one that it read.
TEST_F(Bdfhost, ReplacesNoFileThatTheDeckIncluded) {
  const std::string part = "INCLUDE 'common.bdf'\nINCLUDE 'sub\\mesh.bdf'\n";
  std::filesystem::create_directories(folder / "parts/sub");
  MakeFile("main.bdf", "INCLUDE 'parts/part.bdf'\n");
  MakeFile("common.bdf", "GRID,1\n");
  MakeFile("parts/sub/mesh.bdf", "GRID,2\n");
  MakeFile("parts/part.bdf", part);
  std::filesystem::create_symlink("parts/part.bdf", folder / "soft.bdf");
  std::filesystem::create_hard_link(folder / "parts/part.bdf", folder / "hard.bdf");
  std::filesystem::create_symlink("parts", folder / "linked");
  std::filesystem::create_symlink("later.bdf", folder / "parts/common.bdf");
  constexpr char kRead[] = "136: %: a deck was read from this file";
  constexpr char kReadFirst[] = "250: %: an INCLUDE of the deck would read this file in place";
  const std::pair<std::string, const char*> cases[] = {
      {"parts/part.bdf", kRead},
      {"./parts/../parts/part.bdf", kRead},
      {"soft.bdf", kRead},
      {"hard.bdf", kRead},
      {"linked/part.bdf", kRead},
      {"parts/later.bdf", kReadFirst},
      {"parts/common.bdf", kReadFirst},
      {"linked/later.bdf", kReadFirst},
      {"parts/sub\\mesh.bdf", kReadFirst},
  };
  for (const auto& [out, says] : cases) {
    EXPECT_EQ(Run("main.bdf '" + out + "'"), 2) << out;
    EXPECT_THAT(output, HasSubstr("error " + std::regex_replace(says, std::regex("%"), out)));
    EXPECT_EQ(ContentOf(folder / "parts/part.bdf"), part);
  }
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder), {}), 11);
  EXPECT_EQ(Run("main.bdf out.bdf"), 0);
  EXPECT_EQ(Run("main.bdf parts/sub/out.bdf"), 0);
}

TEST_F(Bdfhost, ASignalThatEndsTheProcessRemovesTheDraftFirst) {
  std::string deck;
  for (int id = 1; id <= 200'000; ++id) deck += "GRID," + std::to_string(id) + ",,1.,2.,3.\n";
  const std::string in = MakeFile("in.bdf", deck);
  const std::string out = (folder / "out.bdf").string();
  const auto hasDraft = [&] {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".part") return true;
    }
    return false;
  };
  // SIGQUIT would leave a core beside the draft.
  rlimit core = {};
  getrlimit(RLIMIT_CORE, &core);
  core.rlim_cur = 0;
  setrlimit(RLIMIT_CORE, &core);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                           SIGVTALRM, SIGPROF, SIGPWR, SIGRTMIN + 1}) {
    const char* arguments[] = {BINARY_DIR "/bdfhost", in.c_str(), out.c_str(), nullptr};
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, arguments[0], nullptr, nullptr,
                          const_cast<char* const*>(arguments), environ),
              0);
    int status = 0;
    while (!hasDraft()) {
      ASSERT_EQ(waitpid(process, &status, WNOHANG), 0) << "ended before it wrote";
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(process, signal);
    ASSERT_EQ(waitpid(process, &status, 0), process);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
    EXPECT_FALSE(hasDraft());
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// The sanitizers keep memory of their own for every allocation.
#ifndef QX_SANITIZE
// A card of a million short lines or values takes memory in proportion to its text, not to the
// number of its fields.
TEST_F(Bdfhost, ADeckTakesMemoryInProportionToItsText) {
  constexpr int kLines = 1'000'000;
  struct Deck {
    const char* name;
    const char* head;
    const char* line;  // given `count` times, each with its number for a "#"
    int count;
    const char* tail = "";
  };
  const Deck decks[] = {
      {"RBE2", "RBE2,1,1,123456,2\n", ",3\n", kLines, "GRID,1\nGRID,2\nGRID,3\n"},
      {"RBE3", "RBE3,1,,1,123,1.,123,2\n", ",3\n", kLines, "GRID,1\nGRID,2\nGRID,3\n"},
      {"TSTEP", "TSTEP,1,1,.1,1\n", ",,2,.1,1\n", kLines},
      // Lines of one short value, whose other fields are blanks that keep their places.
      {"TSTEP of counts", "TSTEP,1,1,.1,1\n", ",1\n", kLines},
      {"TABLED1 of values", "TABLED1,1\n", ",1\n", kLines, ",ENDT\n"},
      {"MPC", "MPC,1,1,1,1.\n", ",1\n", kLines, "GRID,1\n"},
      {"PCOMP", "PCOMP,1\n", ",1\n", kLines, "MAT1,1,1.,,.3\n"},
      {"CONV", "CONV,1,1\n", ",1\n", kLines},
      {"FREQ", "FREQ,1\n", ",1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5\n", kLines / 8},
      // Three million frequencies, each a point of the model's function, in small and large fields.
      {"FREQ of 1.", "FREQ,1,1.\n", ",1.,1.,1.,1.,1.,1.,1.,1.\n", 3 * kLines / 8},
      {"FREQ*", "FREQ*,1,1.\n", "*,1.,1.,1.,1.\n", 3 * kLines / 4},
      {"TABLED1", "TABLED1,1\n", ",1.,1.,1.,1.,1.,1.,1.,1.\n", kLines / 4, ",ENDT\n"},
      // Points of one digit each, four more than 2^19 of them: just past a size to which a list
      // grown one by one doubles.
      {"TABLEM1 of digits", "TABLEM1,1\n", ",1,2,3,4,5,6,7,8\n", (1 << 17) + 1, ",ENDT\n"},
      // Refused at their second and fifth lines, for a field without a place.
      {"PBUSH", "PBUSH,1,K,1.\n", ",1.\n", kLines},
      {"PBEAM", "PBEAM,1,1,1.\n", ",1.\n", kLines},
      // Large-field lines of nothing, each half a group of the blanks that the card drops.
      {"PBUSH*", "PBUSH,1,K,1.\n", "*\n", kLines},
      // Copies of a card that each draw a warning or two, which the host folds into one line.
      {"PARAM", "", "PARAM,5,1,2,3\n", kLines / 2},
      {"TEMPD", "", "TEMPD,5,2.\n", kLines / 2},
      {"FREQ1", "", "FREQ1,5,1.,1.,2\n", kLines / 2},
      {"FREQ copies", "", "FREQ,5,1.,2.,3.\n", kLines / 2},
      // Cards of their own ids that each draw a message.
      {"PSHELL", "", "PSHELL,#,1\n", kLines / 4},
      {"EIGRL", "", "EIGRL,#,,,1\n", kLines / 4},
      {"SET", "SOL 101\nCEND\nSET 1 = 1,\n", "1,\n", kLines, "1\nBEGIN BULK\nGRID,1\n"},
      // Every section of the deck makes room for the lines of its file.
      {"TABLED1 after case control", "SOL 101\nCEND\nBEGIN BULK\nTABLED1,1\n", ",1\n", kLines,
       ",ENDT\n"},
      // Cards that each draw an error of their own text.
      {"SPC of missing grids", "", "SPC,1,#,1\n", kLines / 4},
      {"MATT1 of missing materials", "", "MATT1,#\n", kLines / 4},
      // Members that each name nothing, which the report counts past the first hundred.
      {"SPC1 of missing grids", "SPC1,1,1,1\n", ",#\n", kLines},
      // A line of eight members that name nothing, each taken out of the card, 2^20 and more.
      {"SPCADD of missing sets", "SPCADD,1,1\n", ",2,3,4,5,6,7,8,9\n", (1 << 17) + 1},
  };
  for (const Deck& deck : decks) {
    // Made and let go before the run: a process started from this one counts its memory too.
    std::string in;
    {
      std::string text = deck.head;
      const std::string_view line = deck.line;
      const std::size_t number = line.find('#');
      for (int i = 1; i <= deck.count; ++i) {
        if (number == std::string_view::npos) {
          text += line;
        } else {
          ((text += line.substr(0, number)) += std::to_string(i)) += line.substr(number + 1);
        }
      }
      in = MakeFile("in.bdf", text += deck.tail);
    }
    const std::string out = (folder / "out.bdf").string();
    const char* arguments[] = {BINARY_DIR "/bdfhost", in.c_str(), out.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, arguments[0], &quiet, nullptr,
                          const_cast<char* const*>(arguments), environ),
              0);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage = {};
    ASSERT_EQ(wait4(process, &status, 0, &usage), process);
    EXPECT_TRUE(WIFEXITED(status)) << deck.name;
    constexpr long kBytesPerKilobyte = 1024;
    const auto bytes = static_cast<long>(std::filesystem::file_size(in));
    EXPECT_LE(usage.ru_maxrss * kBytesPerKilobyte, 40 * bytes)
        << deck.name << ": " << usage.ru_maxrss / kBytesPerKilobyte << " MB";
  }
}
#endif

TEST_F(Bdfhost, SaysWhatIsMissingBesideThePlugin) {
  // The folder's name reaches the message about a plug-in that is not there.
  const std::filesystem::path withoutPlugin = folder / "bin\x1b[2J";
  std::filesystem::create_directory(withoutPlugin);
  for (const auto& entry : std::filesystem::directory_iterator(BINARY_DIR)) {
    const std::string name = entry.path().filename();
    if (name == "bdfhost" || name.ends_with(".so")) std::filesystem::copy(entry, folder);
    if (name == "bdfhost" || (name.ends_with(".so") && !name.starts_with("libQxVmkTranslator"))) {
      std::filesystem::copy(entry, withoutPlugin);
    }
  }
  MakeFile("in.bdf", "GRID,1\n");
  EXPECT_EQ(Run("in.bdf out.bdf", "./bdfhost"), 1);
  EXPECT_THAT(output, testing::AllOf(HasSubstr("warning 127"), HasSubstr("warning 128"),
                                     HasSubstr("error 18")));

  EXPECT_EQ(Run("in.bdf out.bdf", withoutPlugin / "bdfhost"), 1);
  EXPECT_THAT(output, testing::AllOf(HasSubstr("bin?[2J/libQxVmkTranslatorBdf.so"),
                                     Not(HasSubstr("\x1b"))));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
