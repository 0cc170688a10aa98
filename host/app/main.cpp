// bdfhost: the least host that runs the plug-in. It reads a deck into a model and writes it back.

#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/app/message_report.h"
#include "host/app/plugin.h"
#include "host/data/mesh.h"
#include "host/structural/analysis.h"
#include "host/utility/system.h"

namespace {

using namespace KELVOR::ORBEX::VMK;

enum ExitStatus { kTranslated = 0, kFailed = 1, kBadUsage = 2, kWrittenWithErrors = 3 };

// The plug-in's errors for an OUT.bdf that is one of the files that IN.bdf read, or one that an
// INCLUDE of it would read in place of such a file.
constexpr std::string_view kOutputIsDeckFile[] = {"136", "250"};

constexpr char kUsage[] = R"(usage: bdfhost IN.bdf OUT.bdf

Reads the Nastran deck IN.bdf into the host's data model and writes that model to OUT.bdf.
Whatever is left out on the way is reported on standard error.

Exit status:
  0  the deck was written, and no error was reported
  1  nothing was written; a file OUT.bdf is as it was
  2  bad usage, such as an OUT.bdf that is the same file as IN.bdf or one that it includes, or
     would include in place of the file that it read
  3  the deck was written, but errors were reported
)";

template <class Set>
std::size_t CountIds(const QxVmkDataObjectSet& model, const std::string& setCategory) {
  std::size_t count = 0;
  for (const QxVmkDataObject* object : model.GetObjects(setCategory)) {
    if (const auto* set = dynamic_cast<const Set*>(object)) count += set->GetIdGroup().Size();
  }
  return count;
}

std::string Counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string Contents(const QxVmkDataObjectSet& model) {
  std::size_t steps = 0;
  for (const QxVmkDataObject* object : model.GetObjects(category::kSubcase)) {
    if (const auto* subcase = dynamic_cast<const STRUCTURAL::QxVmkDataSubCase*>(object)) {
      steps += subcase->GetAnalysisStepGroup().Size();
    }
  }
  return Counted(CountIds<QxVmkDataMeshNodeSet>(model, category::kNodeSet), "node") + ", " +
         Counted(CountIds<QxVmkDataMeshElementSet>(model, category::kElementSet), "element") +
         " and " + Counted(steps, "analysis step");
}

void Say(const std::string& line) { std::cerr << KELVOR::ORBEX::System::Printable(line) + "\n"; }

// Memory that is given back must be paged in anew, which on a large deck takes a fifth of the time.
void KeepFreedMemory() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

ExitStatus Translate(const std::string& in, const std::string& out) {
  const bdfhost::Plugin plugin;
  QxVmkDataObjectSet model = STRUCTURAL::NewModel();
  const bool read = plugin.Read(in, model);
  const bool written = read && plugin.Write(model, out);
  const std::string contents = Contents(model);
  model = {};  // its memory may be wanted for the report

  QxVmkHeldMessages messages = QxVmkTakeMessages();
  const bool isDeckFile = std::ranges::any_of(messages, [](const QxVmkHeldMessage& held) {
    const QxVmkMessage& message = held.message;
    return message.isError && message.fromCode &&
           std::ranges::find(kOutputIsDeckFile, message.text) != std::end(kOutputIsDeckFile);
  });
  const bdfhost::MessageReport report = bdfhost::MakeMessageReport(std::move(messages), Say);
  if (!read) Say("bdfhost: could not read " + in + "; nothing was written");
  if (read && !written && !isDeckFile) {
    Say("bdfhost: could not write all of the model, so no deck was written to " + out);
  }
  Say("the model holds " + contents + "; " + Counted(report.errors, "error") + ", " +
      Counted(report.warnings, "warning"));
  if (isDeckFile) return kBadUsage;
  if (!written) return kFailed;
  return report.errors == 0 ? kTranslated : kWrittenWithErrors;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::cout << kUsage;
    return kTranslated;
  }
  if (arguments.size() != 2 || std::ranges::any_of(arguments, [](const std::string& argument) {
        return argument.empty() || argument.starts_with('-');
      })) {
    std::cerr << kUsage;
    return kBadUsage;
  }
  if (std::error_code error; std::filesystem::equivalent(arguments[0], arguments[1], error)) {
    Say("bdfhost: " + arguments[1] + " is the same file as " + arguments[0] +
        "; nothing was written");
    return kBadUsage;
  }
  // A closed pipe or a limit on file sizes fails the write, instead of ending the process in it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  KeepFreedMemory();
  try {
    return Translate(arguments[0], arguments[1]);
  } catch (const std::exception& error) {
    // Such as the path of a plug-in that is missing, which may hold any bytes.
    Say("bdfhost: " + std::string(error.what()));
    return kFailed;
  }
}
