/*
 * Numbers the element options and defines New and the destructor of each kind. All kinds inherit
 * the base constructor, so they draw on one counter: a beam option made first gets 1 and a bush
 * option after it 2.
 */
#include "host/structural/element_options.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

StandInOption::StandInOption(std::string typeName) : QxVmkDataObject(std::move(typeName)) {
  // Lives as long as the process, so numbering does not restart with a new model, and 0 is not
  // given out.
  static int lastId = 0;
  id = ++lastId;
}

StandInOption::~StandInOption() = default;

QX_DEFINE_OBJECT(QxVmkDataElementBeamOption)
QX_DEFINE_OBJECT(QxVmkDataElementBushOption)
QX_DEFINE_OBJECT(QxVmkDataElementGapOption)
QX_DEFINE_OBJECT(QxVmkDataElementSprDmpOption)
QX_DEFINE_OBJECT(QxVmkDataElementGroundSpringOption)
QX_DEFINE_OBJECT(QxVmkDataElementKREOption)
QX_DEFINE_OBJECT(QxVmkDataElementDREOption)
QX_DEFINE_OBJECT(QxVmkDataElementWeldOption)
QX_DEFINE_OBJECT(QxVmkDataElementFastenerOption)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
