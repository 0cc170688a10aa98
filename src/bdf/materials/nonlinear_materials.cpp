/*
 * Reads a MATS1 card into a material as a plastic law or a nonlinear elastic curve, and writes
 * such a law back. Each yield function has a value set type of its own, so the choice of set
 * records YF. Reading settles the table, the type, YF and HR before it asks for the material,
 * which enters the model at once. Writing looks for a plastic law first and for the elastic curve
 * last, and takes values through the material store, so that those left over can be reported.
 */
#include "src/bdf/materials/nonlinear_materials.h"

#include <algorithm>
#include <array>

#include "src/bdf/materials/material_store.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum MaterialValueSetType;

// By YF and by HR, which count from 1.
constexpr std::array kYieldFunctions = {MisesPlastic, TrescaPlastic, MohrCoulombPlastic,
                                        DruckerPragerPlastic};
constexpr std::array kHardeningRules = {HardeningRule::Isotropic, HardeningRule::Kinematic,
                                        HardeningRule::Combined};

constexpr MaterialSlot kElasticCurve = {NonlinearElastic, MaterialValueKey::StressStrainCurve};

struct PlasticSlots {
  explicit PlasticSlots(MaterialValueSetType type) : set(type) {}

  bool HasFriction() const { return set == MohrCoulombPlastic || set == DruckerPragerPlastic; }

  // Must stay the first member: members are initialized in the order of declaration, and each slot
  // below copies this type.
  MaterialValueSetType set;
  MaterialSlot curve = {set, MaterialValueKey::PlasticCurve};
  MaterialSlot slope = {set, MaterialValueKey::HardeningSlope};
  MaterialSlot yieldStress = {set, MaterialValueKey::InitialYieldStress};
  MaterialSlot frictionAngle = {set, MaterialValueKey::FrictionAngle};
};

struct Mats1Values {
  int tableId = 0;
  std::string_view type;
  double slope = 0.0;
  int yieldFunction = 0;
  int hardeningRule = 0;
  double limit1 = 0.0;
  double limit2 = 0.0;
};

// Throws for a number that is not among them; 0 stands for the default, the first.
template <class Choices>
auto Choose(const Choices& choices, int number, const std::string& what) {
  if (number < 0 || number > std::ssize(choices)) {
    ThrowError("this " + what + " is not supported; card left out");
  }
  // The maximum turns 0 into 1, so YF 0 and YF 1 both give index 0, the Mises set, and YF 4 gives
  // index 3, the Drucker-Prager set.
  return choices[std::max(number, 1) - 1];
}

// The slope over plastic strain, which a material may give as one over total strain instead.
double TakeSlope(const QxVmkDataMaterial& material, const PlasticSlots& slots) {
  // Only looked at and not taken, since this card does not write the modulus: noting it as written
  // here would hide a modulus that no other card writes.
  const double e = GetMaterialNumberValue(material, kElasticModulus).value_or(0.0);
  // A stored slope wins over a tangent modulus. The conversion is for the Mises set alone, and it
  // needs a modulus to divide by.
  if (FindMaterialValue(material, slots.slope) || slots.set != MisesPlastic || e == 0.0) {
    return TakeConstant(material, slots.slope);
  }
  const double tangent = TakeConstant(material, {slots.set, MaterialValueKey::TangentModulus});
  // Total strain includes the elastic part, so the slope over plastic strain is the steeper one.
  // With E = 200000 and a tangent of 2000 it is 2000 / (1 - 0.01), about 2020.2.
  return tangent / (1.0 - tangent / e);
}

std::optional<Mats1Values> CollectPlasticValues(const QxVmkDataMaterial& material,
                                                int yieldFunction) {
  const PlasticSlots slots(kYieldFunctions[yieldFunction - 1]);
  if (GetMaterialFunctionId(material, slots.curve) == 0 &&
      !HoldsAny(material, std::array{slots.slope, slots.yieldStress, slots.frictionAngle})) {
    return std::nullopt;
  }
  // Values are taken only from here on, when the card is sure to be written; a set turned down
  // above leaves no notes behind.
  Mats1Values values = {.tableId = TakeTableId(material, slots.curve),
                        .type = "PLASTIC",
                        .yieldFunction = yieldFunction,
                        .limit1 = TakeConstant(material, slots.yieldStress)};
  // A table replaces the slope. A nonzero slope stored beside one is not taken, and so it is
  // reported later as not written.
  if (values.tableId == 0) values.slope = TakeSlope(material, slots);
  if (slots.HasFriction()) values.limit2 = TakeConstant(material, slots.frictionAngle);
  // The set exists, since a curve or one of its values was found above. A rule that is not in the
  // list leaves HR at 0.
  const HardeningRule rule = FindMaterialValueSet(material, slots.set)->GetSubTypeId();
  for (int i = 0; i < std::ssize(kHardeningRules); ++i) {
    if (kHardeningRules[i] == rule) values.hardeningRule = i + 1;
  }
  return values;
}

// A material has one MATS1, so of several laws only the last is written.
std::optional<Mats1Values> CollectMATS1Values(const QxVmkDataMaterial& material) {
  // Runs from YF 4 down to 1. A material with both a Mises and a Drucker-Prager law is written
  // with YF 4, and the Mises values stay untaken for the later warning.
  for (int yieldFunction = std::ssize(kYieldFunctions); yieldFunction >= 1; --yieldFunction) {
    if (const auto values = CollectPlasticValues(material, yieldFunction)) return values;
  }
  const int tableId = TakeTableId(material, kElasticCurve);
  if (tableId == 0) return std::nullopt;
  return Mats1Values{.tableId = tableId, .type = "NLELAST"};
}

void WriteMats1Values(CardWriter& card, const Mats1Values& values) {
  card.IntOrBlank(values.tableId)
      .Text(values.type)
      .RealOrBlank(values.slope)
      .IntOrBlank(values.yieldFunction)
      .IntOrBlank(values.hardeningRule)
      .RealOrBlank(values.limit1)
      .RealOrBlank(values.limit2);
}

}  // namespace

bool ReadCardMATS1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { MID = 1, TID, TYPE, H, YF, HR, LIMIT1, LIMIT2, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const auto table = FindMaterialTable(*model, TableFamily::StressStrain, fields->Int(TID));
  if (!table) ThrowError("the table that it names is no TABLES1 or TABLEST; card left out");
  const int tableId = *table;
  const std::string_view type = fields->Text(TYPE);
  // The type goes by its first letter, so another word of those letters is named; one of no such
  // letter is refused below.
  if (type.starts_with('N') || type.starts_with('P')) {
    fields->WarnOfUnknownWord(TYPE, "TYPE", {"NLELAST", "PLASTIC", "PLSTRN"},
                              type.starts_with('N') ? "NLELAST" : "PLASTIC");
  }
  if (type.starts_with('N')) {
    if (tableId == 0) ThrowError(Message::NonlinearElasticWithoutTable);
    const int mid = FindOrCreateMaterial(*model, *fields, "default").id;
    AttachFunctionToMaterialValue(*model, mid, tableId, kElasticCurve);
    return true;
  }
  if (!type.starts_with('P')) ThrowError("the type is neither NLELAST nor PLASTIC; card left out");
  const PlasticSlots slots(Choose(kYieldFunctions, fields->Int(YF), "yield function YF"));
  const HardeningRule rule = Choose(kHardeningRules, fields->Int(HR), "hardening rule HR");

  const int mid = FindOrCreateMaterial(*model, *fields, "default").id;
  if (slots.HasFriction()) SetMaterialValue(*model, mid, fields->Real(LIMIT2), slots.frictionAngle);
  SetMaterialValue(*model, mid, fields->Real(LIMIT1), slots.yieldStress);
  // H counts only without a table, as in writing. The store keeps a zero slope, so a card with
  // neither table nor H still gets its value set, which the hardening rule below needs.
  if (tableId == 0) SetMaterialValue(*model, mid, fields->Real(H), slots.slope);
  AttachFunctionToMaterialValue(*model, mid, tableId, slots.curve);
  SetHardeningRule(*model, mid, slots.set, rule);
  if (type == "PLSTRN" && tableId != 0) {
    Warn("the type PLSTRN is taken as PLASTIC, so the strains of its table count as total strains");
  }
  return true;
}

bool WriteCardMATS1(QxVmkDataObjectSet* model) {
  return WriteMaterials(*model, "MATS1", CollectMATS1Values, WriteMats1Values);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
