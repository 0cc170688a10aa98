#include "src/bdf/tables/function_sub_part.h"

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranFunctionFemSubPart::QxVmkNastranFunctionFemSubPart()
    : QxVmkNastranFemSubPart("table kind") {
  SubPartContext().RegisterIdCounter(IdKind::Function, &idCounter);
}

QxVmkNastranFunctionFemSubPart::~QxVmkNastranFunctionFemSubPart() = default;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
