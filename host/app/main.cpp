// bdfhost: the least host that runs the plug-in. It reads a deck into a model and writes it back.

#include <malloc.h>

#include <cstddef>
#include <exception>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "host/app/message_report.h"
#include "host/app/plugin.h"
#include "host/data/mesh.h"
#include "host/structural/analysis.h"

namespace {

using namespace KELVOR::ORBEX::VMK;

enum ExitStatus { kTranslated = 0, kFailed = 1, kBadUsage = 2 };

constexpr char kUsage[] = R"(usage: bdfhost IN.bdf OUT.bdf

Reads the Nastran deck IN.bdf into the host's data model and writes that model to OUT.bdf.
Whatever is left out on the way is reported on standard error.

Exit status: 0 when the deck was read and written, 1 when either failed, 2 for bad usage.
)";

template <class Set>
std::size_t CountIds(const QxVmkDataObjectSet& model, std::string_view setCategory) {
  std::size_t count = 0;
  for (const QxVmkDataObject* object : model.GetObjects(setCategory)) {
    if (const auto* set = dynamic_cast<const Set*>(object)) count += set->GetIdGroup().Size();
  }
  return count;
}

std::string Counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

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

  const bdfhost::MessageReport report = bdfhost::MakeMessageReport(QxVmkTakeMessages());
  for (const std::string& line : report.lines) std::cerr << line + "\n";
  if (!read) std::cerr << "bdfhost: could not read " << in << "; nothing was written\n";
  if (read && !written) std::cerr << "bdfhost: could not write all of the model to " << out << "\n";
  std::cerr << "read " << Counted(CountIds<QxVmkDataMeshNodeSet>(model, category::kNodeSet), "node")
            << ", "
            << Counted(CountIds<QxVmkDataMeshElementSet>(model, category::kElementSet), "element")
            << " and " << Counted(model.GetObjects(category::kSubcase).size(), "subcase") << "; "
            << Counted(report.errors, "error") << ", " << Counted(report.warnings, "warning")
            << "\n";
  return written ? kTranslated : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::cout << kUsage;
    return kTranslated;
  }
  if (arguments.size() != 2 || arguments[0].starts_with('-') || arguments[1].starts_with('-')) {
    std::cerr << kUsage;
    return kBadUsage;
  }
  KeepFreedMemory();
  try {
    return Translate(arguments[0], arguments[1]);
  } catch (const std::exception& error) {
    std::cerr << "bdfhost: " << error.what() << "\n";
    return kFailed;
  }
}
