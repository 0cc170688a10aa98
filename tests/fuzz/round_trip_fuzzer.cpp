// Takes any text through `Read` and `Write`. Nothing may crash, hang or leak, and a call that fails
// must say why.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/app/message_report.h"
#include "host/app/plugin.h"
#include "host/structural/analysis.h"

namespace {

using namespace KELVOR::ORBEX::VMK;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QxVmkDataObjectSet model = STRUCTURAL::NewModel();
  const bool translated =
      ThePlugin().Read(StoreDeck(data, size), model) && ThePlugin().Write(model, "/dev/null");
  const bdfhost::MessageReport report = bdfhost::MakeMessageReport(QxVmkTakeMessages());
  if (!translated && report.errors == 0) std::abort();
  return 0;
}

// Coverage counts only in libraries that are loaded before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  constexpr std::uint8_t kDeck[] = "GRID,1\n";
  return LLVMFuzzerTestOneInput(kDeck, sizeof kDeck - 1);
}
