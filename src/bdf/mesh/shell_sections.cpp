#include "src/bdf/mesh/shell_sections.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "src/bdf/mesh/shell_properties.h"
#include "src/bdf/share/lookup.h"
#include "src/bdf/share/messages.h"
#include "src/bdf/share/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Shell = QxVmkDataShellProperty;
using PlaneStrain = QxVmkDataPlaneStrainProperty;
using PlaneStress = QxVmkDataPlaneStressProperty;
using AxisymSolid = QxVmkDataAxisymmetricSolidProperty;
using Laminate = QxVmkDataLaminateShellProperty;

std::unordered_map<int, const QxVmkDataProperty*> shellPropertyIndex;
bool isIndexed = false;

bool SuitsShells(PropertyType type) {
  return type >= PropertyType::PlaneStress && type <= PropertyType::LaminateShell;
}

void IndexProperties(const QxVmkDataObjectSet& model) {
  for (const auto* property : ObjectsOf<QxVmkDataProperty>(model)) {
    const QxVmkDataProperty*& entry = shellPropertyIndex[property->id];
    if (!entry || (!SuitsShells(entry->GetTypeId()) && SuitsShells(property->GetTypeId()))) {
      entry = property;
    }
  }
  isIndexed = true;
}

template <class Property>
Owner<Property> CopyBase(const Property& source) {
  Owner<Property> copy = Property::New(source.GetTypeName());
  copy->SetName(source.GetName());
  copy->SetType(source.GetType());
  copy->SetTypeId(source.GetTypeId());
  copy->SetMaterial(source.GetMaterial());
  copy->SetMatrixCoordSystem(source.GetMatrixCoordSystem());
  copy->SetNonStructuralMass(source.GetNonStructuralMass());
  copy->SetProperty(source.GetProperty());
  return copy;
}

Owner<Shell> Copy(const Shell& source) {
  Owner<Shell> copy = CopyBase(source);
  copy->SetBendMomentOfInteriRatio(source.GetBendMomentOfInteriRatio());
  copy->SetTsByt(source.GetTsByt());
  copy->SetStressLocationsGroup(ToVector(source.GetStressLocationsGroup()));
  const QxVmkDictInt32Int32 formulas = source.GetElementFormulaDict();
  for (const int key : formulas.GetKeys()) {
    copy->InsertElementFormulaDict(key, formulas.GetValue(key, 0));
  }
  return copy;
}

template <class Plane>
Owner<Plane> Copy(const Plane& source) {
  Owner<Plane> copy = CopyBase(source);
  copy->SetThickness(source.GetThickness());
  return copy;
}

Owner<AxisymSolid> Copy(const AxisymSolid& source) { return CopyBase(source); }

Owner<Laminate> Copy(const Laminate& source) {
  Owner<Laminate> copy = CopyBase(source);
  copy->SetBottomPilesPos(source.GetBottomPilesPos());
  copy->SetLaminateOptions(source.GetLaminateOptions());
  copy->SetFailureTheory(source.GetFailureTheory());
  copy->SetMaxShearStress(source.GetMaxShearStress());
  copy->SetTempReference(source.GetTempReference());
  copy->SetStructDamping(source.GetStructDamping());
  copy->SetNumberPiles(source.GetNumberPiles());
  copy->SetMaterialIdGroup(ToVector(source.GetMaterialIdGroup()));
  copy->SetOrientationAngleGroup(ToVector(source.GetOrientationAngleGroup()));
  copy->SetThicknessGroup(ToVector(source.GetThicknessGroup()));
  copy->SetStressStrainOutputGroup(ToVector(source.GetStressStrainOutputGroup()));
  return copy;
}

CornerValues CornerThicknesses(const ShellSection& section, CornerValues ofProperty) {
  for (int i = 0; i < section.cornerCount; ++i) {
    const double given = section.thicknesses[i];
    if (IsZero(given)) continue;
    ofProperty[i] = section.thicknessesAreFactors ? given * ofProperty[i] : given;
  }
  return ofProperty;
}

bool AreEqual(const CornerValues& a, const CornerValues& b) {
  return std::ranges::equal(a, b, [](double x, double y) { return IsZero(x - y); });
}

// Stresses that were wanted on the two faces are still wanted there at another thickness.
void MoveFibresToFaces(Shell& shell, double oldThickness, double thickness) {
  const auto [bottom, top] = ToArray<2>(shell.GetStressLocationsGroup());
  if (IsZero(bottom + oldThickness / 2) && IsZero(top - oldThickness / 2)) {
    shell.SetStressLocationsGroup({-thickness / 2, thickness / 2});
  }
}

Owner<QxVmkDataProperty> DeriveShell(const Shell& source, const ShellSection& section) {
  const CornerValues ofProperty = ToArray<4>(source.GetThicknessGroup());
  const CornerValues corners = CornerThicknesses(section, ofProperty);
  const bool sameThickness = AreEqual(corners, ofProperty);
  if (sameThickness && IsZero(section.angle - source.GetMatrixAngle()) &&
      IsZero(section.offset - source.GetMidSurfaceOffset())) {
    return nullptr;
  }
  const Owner<Shell> copy = Copy(source);
  copy->SetMatrixAngle(section.angle);
  copy->SetMidSurfaceOffset(section.offset);
  copy->SetThicknessGroup(ToVector(corners));
  if (!sameThickness) {
    const double sum = std::accumulate(corners.begin(), corners.begin() + section.cornerCount, 0.0);
    MoveFibresToFaces(*copy, ofProperty[0], sum / section.cornerCount);
  }
  return copy;
}

// For a property of one thickness that holds an angle and no more.
template <class Property>
Owner<QxVmkDataProperty> DeriveTurned(const Property& source, double thickness,
                                      const ShellSection& section) {
  const CornerValues even = {thickness, thickness, thickness, thickness};
  if (!IsZero(section.offset)) Warn("its property cannot hold an offset; ZOFFS is left out");
  if (!AreEqual(CornerThicknesses(section, even), even)) {
    Warn("its property cannot hold corner thicknesses; they are left out");
  }
  if (IsZero(section.angle - source.GetMatrixAngle())) return nullptr;
  const Owner<Property> copy = Copy(source);
  copy->SetMatrixAngle(section.angle);
  return copy;
}

void WarnOfSectionWithoutProperty(const ShellSection& section) {
  const auto warn = [](const std::string& lost) {
    Warn("the model holds no shell property for it; " + lost + " left out");
  };
  if (!IsZero(section.angle)) warn("THETA is");
  if (!IsZero(section.offset)) warn("ZOFFS is");
  if (!AreEqual(section.thicknesses, {})) warn("the corner thicknesses are");
}

}  // namespace

Owner<QxVmkDataProperty> DeriveShellPropertyForElement(const QxVmkDataObjectSet& model,
                                                       int propertyId,
                                                       const ShellSection& section) {
  const QxVmkDataProperty* source = FindElementShellProperty(model, propertyId);
  // A test for the wrong class is slow, and most elements of a large mesh give nothing to hold.
  if (source && source->GetTypeId() != PropertyType::Shell && source->GetMatrixAngle() == 0.0 &&
      section.angle == 0.0 && section.offset == 0.0 && section.thicknesses == CornerValues{}) {
    return nullptr;
  }
  if (const auto* shell = dynamic_cast<const Shell*>(source)) return DeriveShell(*shell, section);
  if (const auto* plane = dynamic_cast<const PlaneStrain*>(source)) {
    return DeriveTurned(*plane, plane->GetThickness(), section);
  }
  if (const auto* plane = dynamic_cast<const PlaneStress*>(source)) {
    return DeriveTurned(*plane, plane->GetThickness(), section);
  }
  if (const auto* solid = dynamic_cast<const AxisymSolid*>(source)) {
    return DeriveTurned(*solid, 0.0, section);
  }
  if (const auto* laminate = dynamic_cast<const Laminate*>(source)) {
    return DeriveTurned(*laminate, LaminateThickness(*laminate), section);
  }
  WarnOfSectionWithoutProperty(section);
  return nullptr;
}

bool HasMaterialAxes(const QxVmkDataObjectSet& model, int propertyId) {
  const QxVmkDataProperty* property = FindElementShellProperty(model, propertyId);
  if (!property) return false;
  if (property->GetTypeId() == PropertyType::LaminateShell) return true;
  const QxVmkDataMaterial* material = FindMaterialById(model, property->GetMaterial());
  return material &&
         material->GetMaterialValueSetDict().HasKey(Key(MaterialValueSetType::OrthotropicElastic));
}

const QxVmkDataProperty* FindElementShellProperty(const QxVmkDataObjectSet& model, int propertyId) {
  if (!isIndexed) IndexProperties(model);
  const auto found = shellPropertyIndex.find(propertyId);
  return found == shellPropertyIndex.end() ? nullptr : found->second;
}

PropertyType GetElementPropertyTypeId(const QxVmkDataObjectSet& model, int propertyId) {
  const QxVmkDataProperty* property = FindElementShellProperty(model, propertyId);
  return property ? property->GetTypeId() : PropertyType::Solid;
}

double GetElementMatrixAngle(const QxVmkDataObjectSet& model, int propertyId) {
  const QxVmkDataProperty* property = FindElementShellProperty(model, propertyId);
  return property ? property->GetMatrixAngle() : 0.0;
}

void ClearShellPropertyIndex() {
  shellPropertyIndex.clear();
  isIndexed = false;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
