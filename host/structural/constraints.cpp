/*
 * Defines New and the destructor of the constraint classes, which QX_OBJECT only declares.
 */
#include "host/structural/constraints.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QX_DEFINE_OBJECT(QxVmkDataConstrainSet)
QX_DEFINE_OBJECT(QxVmkDataSinglePointConstrain)
QX_DEFINE_OBJECT(QxVmkDataMultiPointConstrain)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
