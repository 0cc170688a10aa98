/*
 * Reads and writes the values of a material, which lie two dictionaries deep: the material holds
 * sets by type, and a set holds values by key. A MaterialSlot names both steps at once. A value
 * stands for a number or for a function, and its digit type tells which. The searches give null
 * when either step is missing, which the getters turn into nullopt or 0.
 * AttachFunctionToMaterialValue joins searching and adding to fill a slot that is still empty.
 */
#include "src/bdf/share/lookup/material_values.h"

#include <map>
#include <string_view>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum MaterialValueSetType;
using enum MaterialValueKey;

// The host knows sets and values by these names, spelt as they are.
const std::map<MaterialValueSetType, std::string_view> kSetNames = {
    {IsotropicElastic, "Isotropic Elastic"},
    {AnisotropicElastic, "Anisotropic Elastic"},
    {OrthotropicElastic, "Orthotropic Elastic"},
    {NonlinearElastic, "Nonlinear Elastic"},
    {MisesPlastic, "Mises plastic"},
    {TrescaPlastic, "Tresca Plastic"},
    {MohrCoulombPlastic, "mohr Coulomb Plastic"},
    {DruckerPragerPlastic, "Drucker Prager Plastic"},
    {IsotropicExpansion, "Isotropic Expansion"},
    {AnisotropicExpansion, "Anisotropic Expansion"},
    {OrthotropicExpansion, "Orthotropic Expansion"},
    {StructuralDamping, "Structural Damp"},
    {IsotropicThermal, "Isotropic Thermal"},
    {AnisotropicThermal, "Anisotropic Thermal"},
    {OrthotropicThermal, "Orhotropic Thermal"},
    {Density, "Density"},
};

// A key that is missing here can still be added, but with an empty name, whereas a set type
// without a name is refused by AddMaterialValueSet.
const std::map<MaterialValueKey, std::string_view> kValueNames = {
    {StressStrainCurve, "Nonlinear Elastic Stress-Strain Function"},
    {ExpansionX, "Thermal Expansion Coefficient in X direction"},
    {ExpansionY, "Thermal Expansion Coefficient in Y direction"},
    {ExpansionZ, "Thermal Expansion Coefficient in Z direction"},
    {MassDensity, "Mass Density"},
    {ElasticModulusX, "Elastic Modulus in X direction"},
    {ElasticModulusY, "Elastic Modulus in Y direction"},
    {ElasticModulusZ, "Elastic Modulus in Z direction"},
    {ShearModulusXY, "Shear Modulus in XY direction"},
    {ShearModulusYZ, "Shear Modulus in YZ direction"},
    {ShearModulusXZ, "Shear Modulus in XZ direction"},
    {PoissonRatioXY, "Poisson's Ratio in XY direction"},
    {PoissonRatioYZ, "Poisson's Ratio in YZ direction"},
    {PoissonRatioXZ, "Poisson's Ratio in XZ direction"},
    {TensionLimit, "Stress Limits For Tension"},
    {CompressionLimit, "Stress Limits For Compression"},
    {ShearLimit, "Stress Limits For shear"},
    {InitialYieldStress, "Initial Yield Stress"},
    {FrictionAngle, "Internal Friction Angle"},
    {TangentModulus, "Tangent Modulus"},
    {HardeningSlope, "Working Hardening Slope"},
    {PlasticCurve, "Plastic Yield Stress-Plastic Strain Function"},
    {MaterialValueKey::HardeningRule, "Hardening Rule"},
    {Conductivity, "Thermal Conductivity"},
    {SpecificHeat, "Specific Heat"},
    {ConvectionCoefficient, "Free Convection Heat Transfer Coefficient"},
    {HeatGeneration, "Heat Generation Capability"},
    {ReferenceEnthalpy, "Reference Enthalpy"},
    {PhaseChangeTemperature, "Lower temperature limit at which phase change region is to occur"},
    {PhaseChangeRange, "Total temperature change range within which a phase change is to occur"},
    {LatentHeat, "Latent Heat"},
    {DynamicViscosity, "Dynamic Viscosity"},
    {ReferenceTemperature, "Reference Temperature"},
    {TensionStressX, "Allowable Stress In Tension In The Longitudinal direction"},
    {CompressionStressX, "Allowable Stress In Compression In The Longitudinal direction"},
    {TensionStressY, "Allowable Stress In Tension In The Lateral direction"},
    {CompressionStressY, "Allowable Stress In Compression In The Lateral direction"},
    {TensionStrainX, "Allowable Strain In Tension In The Longitudinal direction"},
    {CompressionStrainX, "Allowable Strain In Compression In The Longitudinal direction"},
    {TensionStrainY, "Allowable Strain In Tension In The Lateral direction"},
    {CompressionStrainY, "Allowable Strain In Compression In The Lateral direction"},
    {ShearStress, "Allowable Stress For In-plane Shear"},
    {ShearStrain, "Interaction Term In The Tensor Polynomial Theory Of Tsai-Wu"},
    {DampingCoefficient, "Structural Element Damping Coefficient"},
    {RelativePermittivity, "epsr"},
    {RelativePermeability, "mur"},
    {ElectricConductivity, "sigmae"},
    {MagneticConductivity, "sigmam"},
    {ElectricLoss, "losse"},
    {MagneticLoss, "lossm"},
    {Sigma, "sigma"},
    {Frequency, "frequency"},
};

}  // namespace

std::string GetMaterialValueName(MaterialValueKey key) {
  const auto name = kValueNames.find(key);
  return name == kValueNames.end() ? std::string() : std::string(name->second);
}

// Null has two meanings: the type has no name, or the material already holds something under it. A
// caller that wants the existing set has to search for it first, as AttachFunctionToMaterialValue
// does.
QxVmkDataMaterialValueSet* AddMaterialValueSet(QxVmkDataMaterial& material,
                                               MaterialValueSetType type) {
  const auto name = kSetNames.find(type);
  if (name == kSetNames.end() || material.GetMaterialValueSetDict().HasKey(Key(type))) {
    return nullptr;
  }
  auto* set = QxVmkDataMaterialValueSet::New(std::string(name->second));
  // The set goes in empty; the caller fills it through the returned pointer.
  material.InsertMaterialValueSetDict(Key(type), set);
  return set;
}

// Enters a value that has a name and a type but no content yet. The digit type and the number are
// not touched here, so the caller has to set them.
QxVmkDataMaterialValue& AddMaterialValue(QxVmkDataMaterialValueSet& set, MaterialValueKey key,
                                         const std::string& type) {
  // A key that is already held is an error, not a request to replace it, so search with
  // FindMaterialValue first where the value may exist.
  if (set.GetMaterialValueDict().HasKey(Key(key))) ThrowError(Message::NoValueSetForConstant);
  const std::string name = GetMaterialValueName(key);
  auto* value = QxVmkDataMaterialValue::New(name);
  set.InsertMaterialValueDict(Key(key), value);
  value->SetName(name);
  value->SetType(type);
  // 0 stands for no function, as in GetMaterialFunctionId.
  value->SetFunctionValue(0);
  return *value;
}

QxVmkDataMaterialValueSet* FindMaterialValueSet(const QxVmkDataMaterial& material,
                                                MaterialValueSetType type) {
  // A missing key gives the null default, and the cast gives null for an object of another class,
  // so the caller sees no difference between the two.
  return dynamic_cast<QxVmkDataMaterialValueSet*>(
      material.GetMaterialValueSetDict().GetValue(Key(type), nullptr));
}

QxVmkDataMaterialValue* FindMaterialValue(const QxVmkDataMaterialValueSet& set,
                                          MaterialValueKey key) {
  return dynamic_cast<QxVmkDataMaterialValue*>(
      set.GetMaterialValueDict().GetValue(Key(key), nullptr));
}

// Null when the set is missing as well as when the set lacks the value.
QxVmkDataMaterialValue* FindMaterialValue(const QxVmkDataMaterial& material, MaterialSlot slot) {
  const QxVmkDataMaterialValueSet* set = FindMaterialValueSet(material, slot.set);
  return set ? FindMaterialValue(*set, slot.key) : nullptr;
}

// Nullopt means that there is no value at all. One given by a function yields 1.0, which is not a
// quantity of the material: with function 7 attached this gives 1.0 and GetMaterialFunctionId
// gives 7, while a plain 0.3 comes back as 0.3. Ask for the function too where a real 1.0 must be
// told apart.
std::optional<double> GetMaterialNumberValue(const QxVmkDataMaterial& material, MaterialSlot slot) {
  const QxVmkDataMaterialValue* value = FindMaterialValue(material, slot);
  if (!value) return std::nullopt;
  return value->GetDigitType() ? value->GetDigitValue() : 1.0;
}

// The digit type is not looked at, so a value that is marked as a number still reports a function
// id stored with it.
int GetMaterialFunctionId(const QxVmkDataMaterial& material, MaterialSlot slot) {
  const QxVmkDataMaterialValue* value = FindMaterialValue(material, slot);
  return value ? value->GetFunctionValue() : 0;
}

// Points the value at a function, whether or not it existed. One that is found keeps its name, its
// type and its stored number, but the number no longer counts once the digit type is off.
QxVmkDataMaterialValue& SetMaterialValueFunction(QxVmkDataMaterialValueSet& set,
                                                 MaterialValueKey key, int functionId) {
  QxVmkDataMaterialValue* value = FindMaterialValue(set, key);
  // An object of another class under this key also reads as null, and AddMaterialValue then throws
  // because the key is taken.
  if (!value) value = &AddMaterialValue(set, key, "expression");
  // Without this GetMaterialNumberValue would go on returning the stored number.
  value->SetDigitType(false);
  value->SetFunctionValue(functionId);
  return *value;
}

// Fills an empty slot and never overwrites: where the slot already holds 0.3 or another function,
// function 7 is dropped without a message. Whether the function exists is not checked here.
void AttachFunctionToMaterialValue(QxVmkDataObjectSet& model, int materialId, int functionId,
                                   MaterialSlot slot) {
  // Tested before the material is searched, so a table that was not given causes no warning about
  // a missing material.
  if (functionId == 0) return;
  QxVmkDataMaterial* material = FindMaterialById(model, materialId);
  // A missing material is a warning and the import can go on, while a set that cannot be made
  // throws below.
  if (!material) return Warn(Message::MissingMaterialOrTable);
  QxVmkDataMaterialValueSet* set = FindMaterialValueSet(*material, slot.set);
  if (!set) set = AddMaterialValueSet(*material, slot.set);
  // The search came first, so null here means a type without a name or a place taken by an object
  // of another class.
  if (!set) ThrowError(Message::NoValueSetForTable);
  if (!FindMaterialValue(*set, slot.key)) SetMaterialValueFunction(*set, slot.key, functionId);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
