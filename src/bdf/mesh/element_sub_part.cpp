#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/boundary_elements.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/mesh_sub_parts.h"
#include "src/bdf/mesh/solid_elements.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranElementFemSubPart::QxVmkNastranElementFemSubPart()
    : QxVmkNastranFemSubPart("element type") {
  SubPartContext().RegisterIdCounter(IdKind::Element, &idCounter);
  importers = {
      {"CHBDYE", ReadCardCHBDYE}, {"CHBDYG", ReadCardCHBDYG}, {"CHEXA", ReadCardCHEXA},
      {"CPENTA", ReadCardCPENTA}, {"CPYRAM", ReadCardCPYRAM}, {"CTETRA", ReadCardCTETRA},
  };
  using enum ElementType;
  exporters = {
      {Key(Tetra4), WriteCardCTETRA4},   {Key(Tetra10), WriteCardCTETRA10},
      {Key(Hexa8), WriteCardCHEXA8},     {Key(Hexa20), WriteCardCHEXA20},
      {Key(Pyramid5), WriteCardCPYRAM5}, {Key(Pyramid13), WriteCardCPYRAM13},
      {Key(Penta6), WriteCardCPENTA6},   {Key(Penta15), WriteCardCPENTA15},
  };
}

QxVmkNastranElementFemSubPart::~QxVmkNastranElementFemSubPart() { ElementCardCount.Reset(); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
