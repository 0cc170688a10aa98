#include "src/bdf/materials/material_sub_part.h"

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranMatFemSubPart::QxVmkNastranMatFemSubPart() : QxVmkNastranFemSubPart("material kind") {
  SubPartContext().RegisterIdCounter(IdKind::Material, &idCounter);
}

QxVmkNastranMatFemSubPart::~QxVmkNastranMatFemSubPart() = default;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
