/*
 * Reads PROD and PTUBE into rod and tube properties, and writes rods, trusses and tubes back to
 * these cards. The readers take each value by its position in an enum, and the writers put out the
 * same order by their chain of calls, so a change to one side needs the same change on the other.
 */
#include "src/bdf/mesh/rod_properties.h"

#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

bool ReadCardPROD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID = 1, MID, A, J, C, NSM, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  auto& rod = CreateProperty<QxVmkDataRodProperty>(*model, "Rod", fields->Int(PID));
  rod.SetMaterial(fields->Int(MID));
  rod.SetArea(fields->Real(A));
  rod.SetTorsionalConstant(fields->Real(J));
  rod.SetTorsionalStressCoefficient(fields->Real(C));
  rod.SetNonStructuralMass(fields->Real(NSM));
  return true;
}

bool ReadCardPTUBE(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID = 1, MID, OD, T, NSM, OD2, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  auto& tube = CreateProperty<QxVmkDataTubeProperty>(*model, "Tube", fields->Int(PID));
  tube.SetMaterial(fields->Int(MID));
  // Index 0 is end A and index 1 is end B. A blank OD2 takes the value of OD, so an OD of 20 alone
  // is stored as 20 and 20, a tube without taper.
  tube.GetOutsideThickGroup().Set({fields->Real(OD), fields->RealOr(OD2, fields->Real(OD))});
  tube.SetTubeThickness(fields->Real(T));
  tube.SetNonStructuralMass(fields->Real(NSM));
  return true;
}

bool WriteCardPROD(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataRodProperty>(*model, PropertyType::Rod, [](const auto& rod) {
    CardWriter card("PROD", PropertyCardCount);
    card.Int(rod.id).Int(rod.GetMaterial()).Real(rod.GetArea()).Real(rod.GetTorsionalConstant());
    card.Real(rod.GetTorsionalStressCoefficient()).Real(rod.GetNonStructuralMass()).End();
  });
}

bool WriteCardPRODTruss(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataTrussProperty>(*model, PropertyType::Truss, [](const auto& rod) {
    CardWriter card("PROD", PropertyCardCount);
    // The two blanks stand in for J and C, which are not asked of a truss, and keep the mass in
    // field 6.
    card.Int(rod.id).Int(rod.GetMaterial()).Real(rod.GetArea()).Blank(2);
    card.Real(rod.GetNonStructuralMass()).End();
  });
}

bool WriteCardPTUBE(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataTubeProperty>(*model, PropertyType::Tube, [](const auto& tube) {
    const QxVmkGroupDouble diameters = tube.GetOutsideThickGroup();
    CardWriter card("PTUBE", PropertyCardCount);
    // OD2 comes last on the card, behind the mass, so the two diameters are written apart. A tube
    // without any diameter gets 0.0 here.
    card.Int(tube.id).Int(tube.GetMaterial()).Real(diameters.Get(0, 0.0));
    card.Real(tube.GetTubeThickness()).Real(tube.GetNonStructuralMass());
    // A tube that the model gives one diameter keeps it at end B: blank, not a taper to 0.
    diameters.Size() < 2 ? card.Blank() : card.Real(diameters.Get(1, 0.0));
    card.End();
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
