/*
 * Loads the plug-in library, takes one reader and one writer from the factories found in the
 * host's registries, and turns whatever they throw into false.
 */
#include "host/app/plugin.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace bdfhost {
namespace {

using namespace KELVOR::ORBEX::VMK;

void* LoadLibrary() {
  const auto path =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("libQxVmkTranslatorBdf.so");
  // RTLD_NOW makes a missing symbol fail here, where dlerror can name it, and not in a later call.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(dlerror());
  return library;
}

template <class Call>
bool Succeeds(Call call) {
  try {
    return call();
  } catch (...) {
    // The plug-in's exceptions carry no text: it has delivered its reasons as messages.
  }
  return false;
}

}  // namespace

// The library must be loaded before the factories are looked up. If the body throws, library_ is
// already built and closes it again.
Plugin::Plugin() : library_(LoadLibrary(), dlclose) {
  auto* readers = FindFileReaderFactory("QxVmkImportFileReaderBdf");
  auto* writers = FindFileWriterFactory("QxVmkExportFileWriterStructuralBdf");
  if (!readers || !writers) throw std::runtime_error("the plug-in did not register itself");
  reader_ = readers->Create();
  writer_ = writers->Create();
}

bool Plugin::Read(const std::string& path, QxVmkDataObjectSet& model) const {
  return Succeeds([&] { return reader_->Read(path, &model); });
}

bool Plugin::Write(QxVmkDataObjectSet& model, const std::string& path) const {
  return Succeeds([&] { return writer_->Write(&model, path); });
}

}  // namespace bdfhost
