/*
 * Ties the GRID and SPOINT readers and the one node writer to the framework for as long as the sub
 * part lives.
 */
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/mesh_sub_parts.h"
#include "src/bdf/mesh/nodes.h"
#include "src/bdf/share/framework/base_translator.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranNodeFemSubPart::QxVmkNastranNodeFemSubPart() : QxVmkNastranFemSubPart("node set") {
  SubPartContext().RegisterIdCounter(IdKind::Node, &idCounter);
  importers = {
      {"GRID", ReadCardGRID},
      {"SPOINT", ReadCardSPOINT},
  };
  // A single writer serves both cards, because WriteNodes puts out the grids and then the ambient
  // point.
  exporters = {{kOnlyKind, WriteNodes}};
}

QxVmkNastranNodeFemSubPart::~QxVmkNastranNodeFemSubPart() { NodeCardCount.Reset(); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
