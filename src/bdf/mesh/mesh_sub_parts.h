// The cards of nodes, properties and elements.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxVmkNastranNodeFemSubPart : public QxVmkNastranFemSubPart {
 public:
  // Registers the node id counter with the shared context by address and fills the tables of card
  // readers and writers.
  QxVmkNastranNodeFemSubPart();
  // Resets the node card count, which is global and outlives the object.
  ~QxVmkNastranNodeFemSubPart();
};

class QxVmkNastranPropertyFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranPropertyFemSubPart();
  ~QxVmkNastranPropertyFemSubPart();
};

class QxVmkNastranElementFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranElementFemSubPart();
  ~QxVmkNastranElementFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
