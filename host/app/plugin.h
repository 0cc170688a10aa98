// The translator plug-in, loaded the way the host loads it.
#pragma once

#include <memory>
#include <string>

#include "host/data/file_factories.h"

namespace bdfhost {

class Plugin {
 public:
  // Loads the library that lies beside the running program; throws std::runtime_error.
  Plugin();

  // Both give false when the plug-in gives false or throws.
  bool Read(const std::string& path, KELVOR::ORBEX::VMK::QxVmkDataObjectSet& model) const;
  bool Write(KELVOR::ORBEX::VMK::QxVmkDataObjectSet& model, const std::string& path) const;

 private:
  std::unique_ptr<void, int (*)(void*)> library_;
  KELVOR::ORBEX::VMK::QxVmkImportFileReader* reader_ = nullptr;
  KELVOR::ORBEX::VMK::QxVmkExportFileWriter* writer_ = nullptr;
};

}  // namespace bdfhost
