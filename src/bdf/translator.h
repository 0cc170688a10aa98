// One import or one export. Its end, normal or not, clears what the call left in the process.
#pragma once

#include <string>

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Running out of memory gives false, with a message as far as there is room for one.
class QxVmkTranslatorBdf {
 public:
  bool Import(const std::string& path, QxVmkDataObjectSet* model);
  bool Export(QxVmkDataObjectSet* model, const std::string& path);
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
