#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/mesh_sub_parts.h"
#include "src/bdf/mesh/property_store.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranPropertyFemSubPart::QxVmkNastranPropertyFemSubPart()
    : QxVmkNastranFemSubPart("property type") {
  SubPartContext().RegisterIdCounter(IdKind::Property, &idCounter);
}

QxVmkNastranPropertyFemSubPart::~QxVmkNastranPropertyFemSubPart() { PropertyCardCount.Reset(); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
