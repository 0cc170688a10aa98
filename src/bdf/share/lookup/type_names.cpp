/*
 * Sorts model objects by the type name they carry and fetches one thing from each: the dynamic
 * data of a load, the dynamic parameters of a step, or the type id of a property. Three constant
 * tables pair a name with a small function that casts the object to the class expected under that
 * name and reads from it. Resolve does the search for all three, so a null object, an unknown name
 * and a name that does not fit the class all end in the same empty result. The kind of a function
 * is worked out apart from this, from its x types.
 */
#include "src/bdf/share/lookup/type_names.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "host/structural/loads.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The keys are views that own no text, so they have to point at something that outlives the table,
// as the string literals below do.
template <class Result>
using TypeNameTable = std::unordered_map<std::string_view, Result (*)(const QxVmkDataObject*)>;

// Result must have an empty default that means nothing was found: null for the pointer tables,
// nullopt for the property table. A new table needs a result type with the same trait.
template <class Result>
Result Resolve(const TypeNameTable<Result>& table, const QxVmkDataObject* object) {
  if (!object) return {};
  const auto row = table.find(object->GetTypeName());
  return row == table.end() ? Result() : row->second(object);
}

template <class Load>
QxVmkDataFemDynamic* FemDynamicOf(const QxVmkDataObject* object) {
  // The name alone does not prove the class. A cast that fails gives null here, where a static
  // cast would read the wrong object.
  const auto* load = dynamic_cast<const Load*>(object);
  return load ? load->GetFemDynamic() : nullptr;
}

// The id is read from the object and not from the table, so two names that share a class, such as
// "Axis Spring Damp" and "Spring Damper", can still yield different ids.
template <class Property>
std::optional<PropertyType> TypeIdOf(const QxVmkDataObject* object) {
  const auto* property = dynamic_cast<const Property*>(object);
  return property ? std::optional(property->GetTypeId()) : std::nullopt;
}

template <class Param>
QxVmkDataStructuralDynamicParam* OwnDynamicParam(const QxVmkDataObject* object) {
  const auto* param = dynamic_cast<const Param*>(object);
  return param ? param->GetStructuralDynamicParam() : nullptr;
}

// For steps that keep their dynamic parameters one level down, in a nested frequency parameter.
// When that one is null, the cast inside OwnDynamicParam yields null again, so no separate test is
// needed.
template <class Param>
QxVmkDataStructuralDynamicParam* ModalDynamicParam(const QxVmkDataObject* object) {
  const auto* param = dynamic_cast<const Param*>(object);
  return param ? OwnDynamicParam<QxVmkDataFrequencyStepParam>(param->GetFrequencyStepParam())
               : nullptr;
}

// Several names may lead to one class, as "ST lite load" and "ST node force load" do. A load type
// without a row here is reported as having no dynamic data, even if its class has some.
const TypeNameTable<QxVmkDataFemDynamic*> kLoads = {
    {"ST lite load", FemDynamicOf<QxVmkDataLiteLoad>},
    {"ST node force load", FemDynamicOf<QxVmkDataLiteLoad>},
    {"ST plane load", FemDynamicOf<QxVmkDataPlaneLoad>},
    {"ST face pressure load", FemDynamicOf<QxVmkDataPlaneLoad>},
    {"ST nodal displacement", FemDynamicOf<QxVmkDataNodalDisplacement>},
    {"ST nodal rot displacement", FemDynamicOf<QxVmkDataNodalRotDisplacement>},
    {"ST nodal torque load", FemDynamicOf<QxVmkDataNodalTorqueLoad>},
    {"ST gravity load", FemDynamicOf<QxVmkDataGravityLoad>},
    {"ST nodal velocity load", FemDynamicOf<QxVmkDataNodalVelocityLoad>},
    {"ST nodal acceleration load", FemDynamicOf<QxVmkDataNodalAccelerationLoad>},
    {"ST line distribute force", FemDynamicOf<QxVmkDataLineDistributeForce>},
    {"TH temperature load", FemDynamicOf<QxVmkDataTemperatureLoad>},
    {"TH nodal convection", FemDynamicOf<QxVmkDataNodalConvectionLoad>},
    {"TH face convection", FemDynamicOf<QxVmkDataFaceConvectionLoad>},
    {"TH nodal radiation", FemDynamicOf<QxVmkDataNodalRadiationLoad>},
    {"TH face radiation", FemDynamicOf<QxVmkDataFaceRadiationLoad>},
    {"TH nodal heat flux", FemDynamicOf<QxVmkDataNodalHeatFluxLoad>},
    {"TH face heat flux", FemDynamicOf<QxVmkDataFaceHeatFluxLoad>},
    {"TH nodal heat generation", FemDynamicOf<QxVmkDataNodalHeatGenerationLoad>},
    {"TH face heat generation", FemDynamicOf<QxVmkDataFaceHeatGenerationLoad>},
    {"TH volume heat generation", FemDynamicOf<QxVmkDataVolumeHeatGenerationLoad>},
};

const TypeNameTable<std::optional<PropertyType>> kProperties = {
    {"Solid", TypeIdOf<QxVmkDataProperty>},
    {"Plane Stress", TypeIdOf<QxVmkDataPlaneStressProperty>},
    {"Plane Strain", TypeIdOf<QxVmkDataPlaneStrainProperty>},
    {"Axisym Solid", TypeIdOf<QxVmkDataAxisymmetricSolidProperty>},
    {"Axisym Shell", TypeIdOf<QxVmkDataAxisymmetricShellProperty>},
    {"Shell", TypeIdOf<QxVmkDataShellProperty>},
    {"Lamina Shell", TypeIdOf<QxVmkDataLaminateShellProperty>},
    {"Beam", TypeIdOf<QxVmkDataBeamProperty>},
    {"Truss", TypeIdOf<QxVmkDataTrussProperty>},
    {"Rod", TypeIdOf<QxVmkDataRodProperty>},
    {"Tube", TypeIdOf<QxVmkDataTubeProperty>},
    {"Axis Spring Damp", TypeIdOf<QxVmkDataSpringDamperProperty>},
    {"Spring Damper", TypeIdOf<QxVmkDataSpringDamperProperty>},
    {"Bush", TypeIdOf<QxVmkDataBushProperty>},
    {"Gap", TypeIdOf<QxVmkDataGapProperty>},
    {"Weld", TypeIdOf<QxVmkDataWeldProperty>},
    {"Fast", TypeIdOf<QxVmkDataFastenerProperty>},
    {"Scalar Mass", TypeIdOf<QxVmkDataScalarMassProperty>},
    {"General Mass", TypeIdOf<QxVmkDataGeneralMassProperty>},
    {"Scalar Damp", TypeIdOf<QxVmkDataScalarDampingProperty>},
    {"Viscous", TypeIdOf<QxVmkDataViscousProperty>},
    {"contact", TypeIdOf<QxVmkDataContactProperty>},
    {"glued contact", TypeIdOf<QxVmkDataFmpContactProperty>},
};

// The name decides between the two readers: static, frequency and direct transient steps hold the
// parameters themselves, the other three through their frequency parameter.
const TypeNameTable<QxVmkDataStructuralDynamicParam*> kStepParams = {
    {"ST step param static", OwnDynamicParam<QxVmkDataStaticStepParam>},
    {"ST step param frequency", OwnDynamicParam<QxVmkDataFrequencyStepParam>},
    {"ST step param modal harmonic", ModalDynamicParam<QxVmkDataModalHarmonicStepParam>},
    {"ST step param spectrum", ModalDynamicParam<QxVmkDataSpectrumStepParam>},
    {"ST step param linear modal transient",
     ModalDynamicParam<QxVmkDataLinearModalTransientStepParam>},
    {"ST step param direct transient", OwnDynamicParam<QxVmkDataDirectTransientStepParam>},
};

}  // namespace

QxVmkDataFemDynamic* GetLoadFemDynamic(const QxVmkDataObject* load) {
  return Resolve(kLoads, load);
}

QxVmkDataStructuralDynamicParam* GetStepStructuralDynamicParam(const QxVmkDataObject* stepParam) {
  return Resolve(kStepParams, stepParam);
}

PropertyType GetPropertyTypeId(const QxVmkDataObject* property) {
  return Resolve(kProperties, property).value_or(PropertyType::Solid);
}

int GetSupportedPropertyId(const QxVmkDataObject* property) {
  // The test asks whether a type id was found, not what its value is, so an id whose number is 0
  // passes too. A null property never gets a result, which is why it can be dereferenced here.
  return Resolve(kProperties, property) ? property->id : 0;
}

FunctionXType GetFunctionKind(const QxVmkDataFunction& function) {
  using enum FunctionXType;
  const std::vector<int> types = ToVector(function.GetXTypeGroup());
  // Order counts: temperature before strain makes the combined kind, while strain before
  // temperature falls through to the last line and gives Temperature.
  if (types == std::vector{Key(Temperature), Key(Strain)}) return TemperatureAndStrain;
  if (types == std::vector{Key(HeatTransferTemperature), Key(HeatTransfer)}) {
    return TemperatureAndHeatTransfer;
  }
  // A single type is its own kind. For a longer list without a match above the last entry decides,
  // and a function with no x types counts as a frequency list.
  return types.empty() ? FrequencyList : static_cast<FunctionXType>(types.back());
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
