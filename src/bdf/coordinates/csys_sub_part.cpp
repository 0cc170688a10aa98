#include "src/bdf/coordinates/csys_sub_part.h"

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranCsysFemSubPart::QxVmkNastranCsysFemSubPart()
    : QxVmkNastranFemSubPart("coordinate system kind") {
  SubPartContext().RegisterIdCounter(IdKind::CoordinateSystem, &idCounter);
}

QxVmkNastranCsysFemSubPart::~QxVmkNastranCsysFemSubPart() = default;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
