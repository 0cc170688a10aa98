/*
 * Ties element cards to their readers and element types to their writers. Reading goes by card
 * name through one table; writing goes by type number through another, which is then filled up so
 * that types without a card have an entry too. A third lookup tells the name of the card that a
 * type is written as. Construction fills all of this, and destruction clears state that is shared
 * beyond the object.
 */
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/boundary_elements.h"
#include "src/bdf/mesh/bushes.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/gaps.h"
#include "src/bdf/mesh/line_elements.h"
#include "src/bdf/mesh/masses.h"
#include "src/bdf/mesh/mesh_sub_parts.h"
#include "src/bdf/mesh/own_properties.h"
#include "src/bdf/mesh/rigid_elements.h"
#include "src/bdf/mesh/shell_elements.h"
#include "src/bdf/mesh/shell_sections.h"
#include "src/bdf/mesh/solid_elements.h"
#include "src/bdf/mesh/springs.h"
#include "src/bdf/mesh/unwritten_kinds.h"
#include "src/bdf/mesh/welds.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranElementFemSubPart::QxVmkNastranElementFemSubPart()
    : QxVmkNastranFemSubPart("element type") {
  // The context receives the address of the counter, not its value, so both work on the same
  // count.
  SubPartContext().RegisterIdCounter(IdKind::Element, &idCounter);
  // Several names share a reader: CBAR goes the way of CBEAM, CQUADR that of CQUAD4, CTRIAR that
  // of CTRIA3 and RBAR1 that of RBAR.
  importers = {
      {"CBAR", ReadCardCBEAM},    {"CBEAM", ReadCardCBEAM},   {"CBUSH", ReadCardCBUSH},
      {"CELAS1", ReadCardCELAS1}, {"CELAS2", ReadCardCELAS2}, {"CFAST", ReadCardCFAST},
      {"CGAP", ReadCardCGAP},     {"CHBDYE", ReadCardCHBDYE}, {"CHBDYG", ReadCardCHBDYG},
      {"CHEXA", ReadCardCHEXA},   {"CONM1", ReadCardCONM1},   {"CONM2", ReadCardCONM2},
      {"CPENTA", ReadCardCPENTA}, {"CPYRAM", ReadCardCPYRAM}, {"CQUAD4", ReadCardCQUAD4},
      {"CQUAD8", ReadCardCQUAD8}, {"CQUADR", ReadCardCQUAD4}, {"CROD", ReadCardCROD},
      {"CTETRA", ReadCardCTETRA}, {"CTRIA3", ReadCardCTRIA3}, {"CTRIA6", ReadCardCTRIA6},
      {"CTRIAR", ReadCardCTRIA3}, {"CTUBE", ReadCardCTUBE},   {"CVISC", ReadCardCVISC},
      {"CWELD", ReadCardCWELD},   {"RBAR", ReadCardRBAR},     {"RBAR1", ReadCardRBAR},
      {"RBE2", ReadCardRBE2},     {"RBE3", ReadCardRBE3},
  };
  using enum ElementType;
  // Element sizes have separate writers even when the card is the same, as with Tetra4 and
  // Tetra10. CVISC can be read, but its type has only a skip entry here.
  exporters = {
      {Key(Tetra4), WriteCardCTETRA4},
      {Key(Tetra10), WriteCardCTETRA10},
      {Key(Hexa8), WriteCardCHEXA8},
      {Key(Hexa20), WriteCardCHEXA20},
      {Key(Pyramid5), WriteCardCPYRAM5},
      {Key(Pyramid13), WriteCardCPYRAM13},
      {Key(Penta6), WriteCardCPENTA6},
      {Key(Penta15), WriteCardCPENTA15},
      {Key(Tria3), WriteCardCTRIA3},
      {Key(Tria6), WriteCardCTRIA6},
      {Key(Quad4), WriteCardCQUAD4},
      {Key(Quad8), WriteCardCQUAD8},
      {Key(AxisymQuad4), WriteCardCQUADX4},
      {Key(AxisymQuad8), WriteCardCQUADX8},
      {Key(Beam), WriteCardCBEAM},
      {Key(Tube), WriteCardCTUBE},
      {Key(ScalarMass), WriteCardCONM2},
      {Key(GeneralMass), WriteCardCONM2General},
      {Key(Gap), WriteCardCGAP},
      {Key(Spring), WriteCardCELAS1},
      {Key(GroundSpring), WriteCardCELAS1Ground},
      {Key(KinematicRigid), WriteCardRBE2},
      {Key(DistributedRigid), WriteCardRBE3},
      {Key(Bush), WriteCardCBUSH},
      {Key(Weld), WriteCardCWELD},
      {Key(Fastener), WriteCardCFAST},
      {Key(Truss), SkipElementSet(Truss, "a truss")},
      {Key(ViscousDamper), SkipElementSet(ViscousDamper, "a viscous damper (CVISC)")},
      {Key(GroundBush), SkipElementSet(GroundBush, "a grounded bush")},
  };
  // An entry that exists is left alone by try_emplace, so this loop has to follow the table above:
  // Hexa8 keeps its writer, and only types without one get a skip entry that names their number.
  // It ends at Penta18, so a type numbered beyond that gets none.
  for (int type = 0; type <= Key(Penta18); ++type) {
    exporters.try_emplace(type, SkipElementSet(static_cast<ElementType>(type),
                                               "an element of type " + std::to_string(type)));
  }
  // Has to agree with the exporters when a writer is added. Both sizes of a shape give one name,
  // such as CHEXA for Hexa8 and Hexa20. Types that are skipped have no name here.
  const CardOfKind byType = CardsOfKinds({
      {Key(Tetra4), "CTETRA"},         {Key(Tetra10), "CTETRA"},      {Key(Hexa8), "CHEXA"},
      {Key(Hexa20), "CHEXA"},          {Key(Pyramid5), "CPYRAM"},     {Key(Pyramid13), "CPYRAM"},
      {Key(Penta6), "CPENTA"},         {Key(Penta15), "CPENTA"},      {Key(Tria3), "CTRIA3"},
      {Key(Tria6), "CTRIA6"},          {Key(Quad4), "CQUAD4"},        {Key(Quad8), "CQUAD8"},
      {Key(AxisymQuad4), "CQUADX"},    {Key(AxisymQuad8), "CQUADX"},  {Key(Tube), "CTUBE"},
      {Key(ScalarMass), "CONM2"},      {Key(GeneralMass), "CONM1"},   {Key(Gap), "CGAP"},
      {Key(Spring), "CELAS1"},         {Key(GroundSpring), "CELAS1"}, {Key(KinematicRigid), "RBE2"},
      {Key(DistributedRigid), "RBE3"}, {Key(Bush), "CBUSH"},          {Key(Weld), "CWELD"},
      {Key(Fastener), "CFAST"},
  });
  // The beams are written as CBEAM or CROD. A general mass is written as a CONM1 where its masses
  // differ, which a deck reads before any CONM2, so its kind goes before that of the point masses.
  cardOfKind = [byType](const QxVmkDataObjectSet& model, int type) {
    return type == Key(Beam) ? CardOfLineElements(model) : byType(model, type);
  };
}

// The card counter is global, and what the other two calls clear also lives outside this object;
// left alone, the next model would start from leftovers.
QxVmkNastranElementFemSubPart::~QxVmkNastranElementFemSubPart() {
  ElementCardCount.Reset();
  ClearOwnProperties();
  ClearShellPropertyIndex();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
