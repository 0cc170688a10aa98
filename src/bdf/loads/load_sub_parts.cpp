#include "src/bdf/loads/load_sub_parts.h"

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranConstraintFemSubPart::QxVmkNastranConstraintFemSubPart()
    : QxVmkNastranFemSubPart("constraint kind") {
  SubPartContext().RegisterIdCounter(IdKind::Constraint, &idCounter);
}

QxVmkNastranConstraintFemSubPart::~QxVmkNastranConstraintFemSubPart() = default;

QxVmkNastranLoadFemSubPart::QxVmkNastranLoadFemSubPart() : QxVmkNastranFemSubPart("load type") {
  SubPartContext().RegisterIdCounter(IdKind::Load, &idCounter);
  exporters[Key(LoadType::Combination)] = [](QxVmkDataObjectSet*) { return true; };
}

QxVmkNastranLoadFemSubPart::~QxVmkNastranLoadFemSubPart() = default;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
