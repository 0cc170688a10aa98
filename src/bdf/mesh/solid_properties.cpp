/*
 * Translates the property cards of solid elements into model properties and back. Each reader
 * opens the card, returns false when that fails, makes one property and warns of the fields that
 * it does not carry over. PSOLID keeps a blank apart from a given value for the material system
 * and the integration scheme, so its exporter can write the blank again. PLPLANE is written from
 * the properties of the axisymmetric type, once their class has been checked.
 */
#include "src/bdf/mesh/solid_properties.h"

#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr int kIntegration = Key(ElementFormula::FullIntegration);

// A blank scheme is the element's own, which is full for a tetrahedron and reduced for the others.
std::string_view IntegrationOf(const QxVmkDataProperty& solid) {
  // A missing key and a stored value other than 0 or 1 both end in a blank field, so a scheme word
  // is written only for an explicit setting.
  const QxVmkDictInt32Int32 formulas = solid.GetElementFormulaDict();
  if (!formulas.HasKey(kIntegration)) return "";
  const int full = formulas.GetValue(kIntegration, 0);
  if (full == 1) return "FULL";
  return full == 0 ? "REDUCED" : "";
}

}  // namespace

bool ReadCardPSOLID(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID = 1, MID, CORDM, IN, STRESS, ISOP, FCTN, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  auto& solid = CreateProperty<QxVmkDataProperty>(*model, "Solid", fields->Int(PID));
  solid.SetMaterial(fields->Int(MID));
  // A CORDM of 0 is a given value and is stored as 0; only a blank one becomes the marker.
  solid.SetMatrixCoordSystem(fields->IsBlank(CORDM) ? kSolverMaterialSystem : fields->Int(CORDM));
  // FULL stores 1 and REDUCED stores 0. A blank or unknown word stores nothing, and IntegrationOf
  // then gives a blank.
  const std::string_view scheme = fields->Text(ISOP);
  if (scheme == "REDUCED" || scheme == "FULL") {
    solid.InsertElementFormulaDict(kIntegration, scheme == "FULL" ? 1 : 0);
  } else if (!scheme.empty()) {
    Warn("the integration scheme ISOP is left out; that of each element is used");
  }

  Warn(Message::PsolidFieldsUnused);
  if (fields->AnyGiven(IN) && fields->Text(IN) != "BUBBLE") {
    Warn("the integration network IN is left out");
  }
  if (fields->AnyGiven(STRESS) && fields->Text(STRESS) != "GRID") {
    Warn("the stress output location STRESS is left out; the solver's default is used");
  }
  if (fields->AnyGiven(FCTN) && fields->Text(FCTN) != "SMECH") {
    Warn("FCTN is left out; its elements become structural solids");
  }
  return true;
}

bool ReadCardPAXSYMH(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID = 1, MID, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CreateProperty<QxVmkDataAxisymmetricSolidProperty>(*model, "Axisym Solid", fields->Int(PID))
      .SetMaterial(fields->Int(MID));
  Warn(Message::PaxsymhFieldsUnused);
  return true;
}

bool WriteCardPSOLID(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataProperty>(*model, PropertyType::Solid, [](const auto& solid) {
    CardWriter card("PSOLID", PropertyCardCount);
    card.Int(solid.id).Int(solid.GetMaterial());
    const int system = solid.GetMatrixCoordSystem();
    system == kSolverMaterialSystem ? card.Blank() : card.Int(system);
    // The two blanks stand for IN and STRESS, which puts the scheme in field 6, ISOP.
    card.Blank(2).Text(IntegrationOf(solid)).End();
  });
}

bool WriteCardPLPLANE(QxVmkDataObjectSet* model) {
  const auto write = [](const QxVmkDataProperty& property) {
    // What a PAXSYMH becomes has this type too, but another class.
    if (!dynamic_cast<const QxVmkDataPlaneStrainProperty*>(&property)) {
      return WarnAbout("property", property.id, "an axisymmetric solid has no card; not written");
    }
    CardWriter("PLPLANE", PropertyCardCount).Int(property.id).Int(property.GetMaterial()).End();
  };
  return ForEachProperty<QxVmkDataProperty>(*model, PropertyType::AxisymSolid, write);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
