/*
 * Fills the tables that connect property cards with the property types of the model: readers by
 * card name, writers by type number, and the card name of each type. The constructor also
 * registers the property id counter with the shared context, and the destructor resets the count
 * of property cards.
 */
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/beam_properties.h"
#include "src/bdf/mesh/bushes.h"
#include "src/bdf/mesh/gaps.h"
#include "src/bdf/mesh/masses.h"
#include "src/bdf/mesh/mesh_sub_parts.h"
#include "src/bdf/mesh/property_store.h"
#include "src/bdf/mesh/rod_properties.h"
#include "src/bdf/mesh/shell_properties.h"
#include "src/bdf/mesh/solid_properties.h"
#include "src/bdf/mesh/springs.h"
#include "src/bdf/mesh/unwritten_kinds.h"
#include "src/bdf/mesh/welds.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranPropertyFemSubPart::QxVmkNastranPropertyFemSubPart()
    : QxVmkNastranFemSubPart("property type") {
  // The context gets the address of the counter, not a copy of its value.
  SubPartContext().RegisterIdCounter(IdKind::Property, &idCounter);
  importers = {
      {"PAXSYMH", ReadCardPAXSYMH}, {"PBAR", ReadCardPBAR},     {"PBARL", ReadCardPBARL},
      {"PBEAM", ReadCardPBEAM},     {"PBEAML", ReadCardPBARL},  {"PBUSH", ReadCardPBUSH},
      {"PCOMP", ReadCardPCOMP},     {"PDAMP", ReadCardPDAMP},   {"PELAS", ReadCardPELAS},
      {"PFAST", ReadCardPFAST},     {"PGAP", ReadCardPGAP},     {"PMASS", ReadCardPMASS},
      {"PROD", ReadCardPROD},       {"PSHELL", ReadCardPSHELL}, {"PSOLID", ReadCardPSOLID},
      {"PTUBE", ReadCardPTUBE},     {"PVISC", ReadCardPVISC},   {"PWELD", ReadCardPWELD},
  };
  using enum PropertyType;
  // Several types end in one card: PlaneStress, PlaneStrain and Shell in PSHELL, Truss and Rod in
  // PROD. The card does not keep the difference, so a Truss that was written comes back as a Rod.
  exporters = {
      {Key(Solid), WriteCardPSOLID},
      {Key(PlaneStress), WriteCardPSHELLPlaneStress},
      {Key(PlaneStrain), WriteCardPSHELLPlaneStrain},
      {Key(AxisymSolid), WriteCardPLPLANE},
      {Key(Shell), WriteCardPSHELL},
      {Key(LaminateShell), WriteCardPCOMP},
      {Key(Beam), WriteCardPBEAM},
      {Key(Truss), WriteCardPRODTruss},
      {Key(Rod), WriteCardPROD},
      {Key(Tube), WriteCardPTUBE},
      {Key(SpringDamper), WriteCardPELAS},
      {Key(Bush), WriteCardPBUSH},
      {Key(Gap), WriteCardPGAP},
      {Key(Weld), WriteCardPWELD},
      {Key(Fastener), WriteCardPFAST},
      {Key(ScalarDamping), WriteCardPDAMP},
      {Key(Viscous), WriteCardPVISC},
      {Key(ScalarMass),
       SkipProperties(ScalarMass, "a mass without a CONM2 (PMASS)", ElementType::ScalarMass)},
      {Key(GeneralMass),
       SkipProperties(GeneralMass, "a mass without a CONM2", ElementType::GeneralMass)},
  };
  // This must follow the table above: try_emplace leaves an entry that exists alone, so only types
  // without a writer get the skipping one. GluedContact itself is included.
  for (int type = 0; type <= Key(GluedContact); ++type) {
    exporters.try_emplace(type, SkipProperties(static_cast<PropertyType>(type),
                                               "a property of type " + std::to_string(type)));
  }
  // The two mass types have no entry here, as their exporters above write no card.
  cardOfKind = CardsOfKinds({
      {Key(Solid), "PSOLID"},
      {Key(PlaneStress), "PSHELL"},
      {Key(PlaneStrain), "PSHELL"},
      {Key(AxisymSolid), "PLPLANE"},
      {Key(Shell), "PSHELL"},
      {Key(LaminateShell), "PCOMP"},
      {Key(Beam), "PBEAM"},
      {Key(Truss), "PROD"},
      {Key(Rod), "PROD"},
      {Key(Tube), "PTUBE"},
      {Key(SpringDamper), "PELAS"},
      {Key(Bush), "PBUSH"},
      {Key(Gap), "PGAP"},
      {Key(Weld), "PWELD"},
      {Key(Fastener), "PFAST"},
      {Key(ScalarDamping), "PDAMP"},
      {Key(Viscous), "PVISC"},
  });
}

// The count is a global that outlives this object, so the next export would otherwise carry on
// from it.
QxVmkNastranPropertyFemSubPart::~QxVmkNastranPropertyFemSubPart() { PropertyCardCount.Reset(); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
