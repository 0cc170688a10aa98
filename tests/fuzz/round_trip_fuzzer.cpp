// Takes any text through `Read` and `Write`, and then what it wrote through both once more. Nothing
// may crash, hang or leak; a call that fails must say why; and a written deck must read back
// without an error and be written again as the same cards, ids and a real's last digit aside.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/app/message_report.h"
#include "host/app/plugin.h"
#include "host/structural/analysis.h"
#include "tests/support/written_decks.h"

namespace {

using namespace KELVOR::ORBEX::VMK;
namespace fs = std::filesystem;

// The deck lives in memory, under a path that the plug-in can open.
std::string StoreDeck(const std::uint8_t* data, std::size_t size) {
  static const int file = memfd_create("deck", 0);
  if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size)) {
    std::abort();
  }
  return "/proc/self/fd/" + std::to_string(file);
}

const bdfhost::Plugin& ThePlugin() {
  // Never unloaded: the fuzzer reads the coverage counters in it until the very end.
  static const auto* const plugin = new bdfhost::Plugin;
  return *plugin;
}

// The written decks of one input, in a folder of their own that goes with them. Each input needs
// new files: the plug-in never writes over a file that it has read a deck from.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = fs::temp_directory_path() / "round_trip_fuzzer-XXXXXX";
    if (!mkdtemp(name.data())) {
      std::perror("round_trip_fuzzer: cannot make a folder for the written decks");
      std::abort();
    }
    path_ = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  std::string operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::string ContentOf(const std::string& path) {
  std::ostringstream content;
  content << std::ifstream(path).rdbuf();
  return content.str();
}

// The messages of the calls since the last time, as bdfhost shows them.
bdfhost::MessageReport TakeReport() { return bdfhost::MakeMessageReport(QxVmkTakeMessages()); }

std::string Shown(const bdfhost::MessageReport& report) {
  std::string text;
  for (const std::string& line : report.lines) text += "\n  " + line;
  return text;
}

// What went wrong, or an empty text.
std::string FaultOfRoundTrip(const std::uint8_t* data, std::size_t size) {
  const ScratchFolder folder;
  const std::string first = folder / "first.bdf", second = folder / "second.bdf";
  QxVmkDataObjectSet model = STRUCTURAL::NewModel();
  const bool translated =
      ThePlugin().Read(StoreDeck(data, size), model) && ThePlugin().Write(model, first);
  const bdfhost::MessageReport report = TakeReport();
  if (!translated) return report.errors == 0 ? "a translation failed without an error" : "";

  QxVmkDataObjectSet again = STRUCTURAL::NewModel();
  const bool read = ThePlugin().Read(first, again);
  const bdfhost::MessageReport readBack = TakeReport();
  if (!read || readBack.errors != 0) {
    return "the deck that it wrote does not read back:" + Shown(readBack);
  }
  const bool written = ThePlugin().Write(again, second);
  const bdfhost::MessageReport writtenAgain = TakeReport();
  if (!written) return "the deck that it wrote cannot be written again:" + Shown(writtenAgain);
  const std::string difference = STRUCTURAL::FirstDifference(ContentOf(first), ContentOf(second));
  if (!difference.empty()) return "the second write differs from the first at " + difference;
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const std::string fault = FaultOfRoundTrip(data, size); !fault.empty()) {
    std::fprintf(stderr, "round_trip_fuzzer: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

// Coverage counts only in libraries that are loaded before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  constexpr std::uint8_t kDeck[] = "GRID,1\n";
  return LLVMFuzzerTestOneInput(kDeck, sizeof kDeck - 1);
}
