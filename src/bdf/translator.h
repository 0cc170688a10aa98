// One import or one export. Its end, normal or not, clears what the call left in the process.
#pragma once

#include <string>

#include "host/data/object_set.h"
#include "src/bdf/share/translator_globals.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxVmkTranslatorBdf {
 public:
  QxVmkTranslatorBdf() = default;
  QxVmkTranslatorBdf(const QxVmkTranslatorBdf&) = delete;
  QxVmkTranslatorBdf& operator=(const QxVmkTranslatorBdf&) = delete;
  ~QxVmkTranslatorBdf() { ClearTranslatorGlobals(); }

  bool Import(const std::string& path, QxVmkDataObjectSet* model);
  bool Export(QxVmkDataObjectSet* model, const std::string& path);
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
