/*
 * Reads and writes gap elements and gap properties. An element keeps its direction in an option
 * object of its own, as a vector in the basic system, which the writer turns back to the system of
 * the first grid. The properties go through one table of getter and setter pairs that reading and
 * writing both walk.
 */
#include "src/bdf/mesh/gaps.h"

#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/orientation.h"
#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Gap = QxVmkDataGapProperty;

// One value of the property, with a getter and setter that must belong together. Its place in the
// table decides its field on the card for reading as well as writing: U0 is field 2, so MU1, the
// sixth, is field 7. An entry put in between shifts all that follow.
struct GapValue {
  double (Gap::*get)() const;
  void (Gap::*set)(const double&);
};

// U0, F0, KA, KB, KT, MU1, MU2, TMAX, MAR and TRMIN.
constexpr GapValue kGapValues[] = {
    {&Gap::GetInitialGapOpening, &Gap::SetInitialGapOpening},
    {&Gap::GetPreLoad, &Gap::SetPreLoad},
    {&Gap::GetAxialCloseStiffness, &Gap::SetAxialCloseStiffness},
    {&Gap::GetAxialOpenStiffness, &Gap::SetAxialOpenStiffness},
    {&Gap::GetTransverseStiffness, &Gap::SetTransverseStiffness},
    {&Gap::GetMu1, &Gap::SetMu1},
    {&Gap::GetMu2, &Gap::SetMu2},
    {&Gap::GetMaxPenetration, &Gap::SetMaxPenetration},
    {&Gap::GetMaxAjusetRatioStiff, &Gap::SetMaxAjusetRatioStiff},
    {&Gap::GetMinPenetrationFrac, &Gap::SetMinPenetrationFrac},
};

}  // namespace

bool ReadCardCGAP(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, PID, GA, GB, X1, CID = 8, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  // GA goes along because a vector on the card is given in the system of that grid.
  const Vec3 direction = ReadOrientation(*model, *fields, X1, fields->Int(GA));
  if (!fields->IsBlank(CID)) Warn(Message::GapSystemUnused);

  auto& option = CreateObject<QxVmkDataElementGapOption>(*model, "ST element gap option");
  option.SetDirectionGroup(ToVector(direction));
  AppendElement(*model, ElementType::Gap,
                {fields->Int(EID), fields->Int(PID), fields->Ints<2>(GA), option.id});
  return true;
}

bool ReadCardPGAP(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID = 1, U0 };
  // Ten values from field 2 on end at field 11, so 12 fields are asked for, counting field 0.
  const auto fields = OpenCard(card, U0 + std::size(kGapValues));
  if (!fields) return false;
  Gap& gap = CreateProperty<Gap>(*model, "Gap", fields->Int(PID));
  gap.SetMaterial(0);
  std::size_t field = U0;
  for (const GapValue& value : kGapValues) (gap.*value.set)(fields->Real(field++));
  return true;
}

bool WriteCardCGAP(QxVmkDataObjectSet* model) {
  const GridSystems systems(*model);
  return ForEachElement(*model, ElementType::Gap, 2, [&](const ElementRow& element) {
    const auto& option = RequireOption<QxVmkDataElementGapOption>(*model, element);
    const Vec3 direction =
        OrientationToWrite(*model, "CGAP", element.id, element.values[0], element.values[1],
                           ToArray<3>(option.GetDirectionGroup()));
    // CID is not written, in step with the reader, which does not keep it.
    CardWriter("CGAP", ElementCardCount)
        .Int(element.id)
        .Int(element.propertyId)
        .Ints(element.values)
        .Reals(GridVectorFromBasic(*model, systems, element.values[0], direction))
        .End();
    return true;
  });
}

bool WriteCardPGAP(QxVmkDataObjectSet* model) {
  return ForEachProperty<Gap>(*model, PropertyType::Gap, [](const Gap& gap) {
    CardWriter card("PGAP", PropertyCardCount);
    card.Int(gap.id);
    for (const GapValue& value : kGapValues) card.Real((gap.*value.get)());
    card.End();
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
