#include "src/bdf/coordinates/csys_sub_part.h"

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranCsysFemSubPart::QxVmkNastranCsysFemSubPart()
    : QxVmkNastranFemSubPart("coordinate system kind") {
  SubPartContext().RegisterIdCounter(IdKind::CoordinateSystem, &idCounter);
  exporters[0] = [](QxVmkDataObjectSet*) { return true; };
}

QxVmkNastranCsysFemSubPart::~QxVmkNastranCsysFemSubPart() = default;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
