/*
 * Reads a MAT8 card into the orthotropic value sets of a material, and writes it back from them.
 * Both ways go through the same slot lists, whose order is the order of the card's fields. The
 * allowables share five fields for stresses or strains: STRN decides which on reading, and the
 * values that the material holds decide on writing. Values that the writer does not take are left
 * for the material store to report.
 */
#include "src/bdf/materials/orthotropic_materials.h"

#include <algorithm>

#include "src/bdf/materials/material_store.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum MaterialValueSetType;
using enum MaterialValueKey;

// The place in the list is the place on the card, so a slot moved here changes both reading and
// writing. E1 is field 2, so these six fill fields 2 to 7 and RHO follows at 8.
constexpr MaterialSlot kElastic[] = {
    {OrthotropicElastic, ElasticModulusX}, {OrthotropicElastic, ElasticModulusY},
    {OrthotropicElastic, PoissonRatioXY},  {OrthotropicElastic, ShearModulusXY},
    {OrthotropicElastic, ShearModulusXZ},  {OrthotropicElastic, ShearModulusYZ},
};
constexpr MaterialSlot kDensityAndExpansion[] = {
    kDensity,
    {OrthotropicExpansion, ExpansionX},
    {OrthotropicExpansion, ExpansionY},
    {OrthotropicThermal, ReferenceTemperature},
};
constexpr MaterialSlot kStressAllowables[] = {
    {OrthotropicElastic, TensionStressX}, {OrthotropicElastic, CompressionStressX},
    {OrthotropicElastic, TensionStressY}, {OrthotropicElastic, CompressionStressY},
    {OrthotropicElastic, ShearStress},
};
constexpr MaterialSlot kStrainAllowables[] = {
    {OrthotropicElastic, TensionStrainX}, {OrthotropicElastic, CompressionStrainX},
    {OrthotropicElastic, TensionStrainY}, {OrthotropicElastic, CompressionStrainY},
    {OrthotropicElastic, ShearStrain},
};
constexpr MaterialSlot kDampingAndInteraction[] = {kDamping,
                                                   {OrthotropicElastic, TsaiWuInteraction}};

// One strain allowable that is not zero is enough to write strains. Stress allowables of the same
// material are then not taken, and they show up among the unwritten values.
std::optional<Constants> CollectMAT8Values(const QxVmkDataMaterial& material) {
  if (!HoldsAny(material, kElastic)) return std::nullopt;
  const bool inStrains = std::ranges::any_of(kStrainAllowables, [&material](MaterialSlot slot) {
    return !IsZero(GetMaterialNumberValue(material, slot).value_or(0.0));
  });
  // The order of these calls is the layout of the card: 6 + 4 + 5 + 2 values and the strain flag
  // make 18, for fields 2 to 19.
  Constants values;
  TakeConstants(material, kElastic, values);
  TakeConstants(material, kDensityAndExpansion, values);
  TakeConstants(material, inStrains ? kStrainAllowables : kStressAllowables, values);
  TakeConstants(material, kDampingAndInteraction, values);
  values.push_back(inStrains ? std::optional(1.0) : std::nullopt);
  return values;
}

}  // namespace

bool ReadCardMAT8(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { MID = 1, E1, RHO = 8, XT = 12, GE = 17, F12, STRN };
  const auto fields = OpenCard(card, XT);
  if (!fields) return false;
  // Solvers refuse it, and a shell of it would have no stiffness along its first axis. An E1 that
  // counts as zero is none: the model keeps no such value, and the card written would give none.
  if (fields->Real(E1) == 0.0) ThrowError("it gives no E1; card left out");
  if (IsZero(fields->Real(E1))) {
    ThrowError("its E1 of " + std::string(fields->Text(E1)) +
               " is no larger than 1e-11 and counts as zero; card left out");
  }
  fields->WarnOfFieldsBehind(STRN + 1);
  // Comes after the checks of E1, since a card refused later would leave its material in the
  // model.
  const int mid = FindOrCreateMaterial(*model, *fields, "default").id;
  // A blank or zero STRN means stresses, and so does a negative one.
  const bool inStrains = fields->Real(STRN) > kZeroTolerance;
  SetMaterialValues(*model, mid, *fields, E1, kElastic);
  SetMaterialValues(*model, mid, *fields, RHO, kDensityAndExpansion);
  SetMaterialValues(*model, mid, *fields, XT, inStrains ? kStrainAllowables : kStressAllowables);
  SetMaterialValue(*model, mid, fields->Real(GE), kDamping);
  // The model names no value for the interaction term, so it has no place for it.
  if (fields->AnyGiven(F12)) Warn("the Tsai-Wu interaction term F12 is left out");
  return true;
}

bool WriteCardMAT8(QxVmkDataObjectSet* model) {
  return WriteMaterials(*model, "MAT8", CollectMAT8Values, WriteConstants);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
