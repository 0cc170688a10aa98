/*
 * Works out whether the section given on an element's card differs from what its property holds,
 * and puts such a section on the property or on a copy of it. A section is first compared, then
 * reduced to what the kind of property can hold, and then given to a property. Only a shell
 * property takes offset, corners and fibres; plane, axisymmetric and laminate ones take the angle,
 * and the rest is warned of and dropped. Lookups go through one index by property id, filled on
 * first use and not updated afterwards, so it must be cleared before another model is handled or
 * when properties have changed.
 */
#include "src/bdf/mesh/shell_sections.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <unordered_map>

#include "src/bdf/mesh/shell_properties.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"
#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Shell = QxVmkDataShellProperty;
using PlaneStrain = QxVmkDataPlaneStrainProperty;
using PlaneStress = QxVmkDataPlaneStressProperty;
using AxisymSolid = QxVmkDataAxisymmetricSolidProperty;
using Laminate = QxVmkDataLaminateShellProperty;

// The defaults are the answer for an id that is not found: no property, and type Solid.
struct IndexEntry {
  // Points to the object in the model and does not own it, so an entry is good only while that
  // object lives.
  QxVmkDataProperty* property = nullptr;
  PropertyType type = PropertyType::Solid;
};

std::unordered_map<int, IndexEntry> shellPropertyIndex;
// Kept apart from the map, because a model without properties leaves the map empty and would
// otherwise be searched again at each lookup.
bool isIndexed = false;

// The fibre of each PSHELL that the deck left blank beside a given one.
std::unordered_map<int, std::size_t> blankFibres;

// Relies on the order of PropertyType: whatever lies between PlaneStress and LaminateShell counts
// as fit for shells, so a new type put between them would too.
bool SuitsShells(PropertyType type) {
  return type >= PropertyType::PlaneStress && type <= PropertyType::LaminateShell;
}

void IndexProperties(const QxVmkDataObjectSet& model) {
  for (auto* property : ObjectsOf<QxVmkDataProperty>(model)) {
    IndexEntry& entry = shellPropertyIndex[property->id];
    const PropertyType type = GetPropertyTypeId(property);
    // The first property of an id stays unless it does not suit shells and a later one does. Of
    // two that suit, the first is kept, whatever the order of the others.
    if (!entry.property || (!SuitsShells(entry.type) && SuitsShells(type))) {
      entry = {property, type};
    }
  }
  isIndexed = true;
}

IndexEntry FindInIndex(const QxVmkDataObjectSet& model, int propertyId) {
  if (!isIndexed) IndexProperties(model);
  // Uses find and not the subscript, which would add an empty entry for each unknown id.
  const auto found = shellPropertyIndex.find(propertyId);
  return found == shellPropertyIndex.end() ? IndexEntry() : found->second;
}

// The CopyOwnValues overloads add what AddCopy does not copy for every kind. For a shell the
// corners, angle and offset are missing here on purpose of order: DeriveShellPropertyForElement
// sets them next.
void CopyOwnValues(const Shell& source, Shell& copy) {
  copy.SetBendMomentOfInteriRatio(source.GetBendMomentOfInteriRatio());
  copy.SetTsByt(source.GetTsByt());
  copy.SetStressLocationsGroup(ToVector(source.GetStressLocationsGroup()));
  const QxVmkDictInt32Int32 formulas = source.GetElementFormulaDict();
  // The formulas include the flag for no transverse shear; without it the copy would be written
  // with a MID3 that its source does not have.
  for (const int key : formulas.GetKeys()) {
    copy.InsertElementFormulaDict(key, formulas.GetValue(key, 0));
  }
}

// Serves the two plane kinds. For the others the plain overloads match equally well and are
// preferred to a template.
template <class Plane>
void CopyOwnValues(const Plane& source, Plane& copy) {
  copy.SetThickness(source.GetThickness());
}

// Does nothing, but keeps the template, which needs a thickness, from being chosen for this kind.
void CopyOwnValues(const AxisymSolid&, AxisymSolid&) {}

void CopyOwnValues(const Laminate& source, Laminate& copy) {
  copy.SetBottomPilesPos(source.GetBottomPilesPos());
  copy.SetLaminateOptions(source.GetLaminateOptions());
  copy.SetFailureTheory(source.GetFailureTheory());
  copy.SetMaxShearStress(source.GetMaxShearStress());
  copy.SetTempReference(source.GetTempReference());
  copy.SetStructDamping(source.GetStructDamping());
  // The count and the ply lists belong together: WriteLaminate refuses a laminate that counts more
  // plies than it has thicknesses.
  copy.SetNumberPiles(source.GetNumberPiles());
  copy.SetMaterialIdGroup(ToVector(source.GetMaterialIdGroup()));
  copy.SetOrientationAngleGroup(ToVector(source.GetOrientationAngleGroup()));
  copy.SetThicknessGroup(ToVector(source.GetThicknessGroup()));
  copy.SetStressStrainOutputGroup(ToVector(source.GetStressStrainOutputGroup()));
}

// The angle is not copied, so a caller has to set it on the result, as both branches of
// DeriveShellPropertyForElement do.
template <class Property>
Property& AddCopy(QxVmkDataObjectSet& model, const Property& source, int id) {
  auto& copy = CreateObject<Property>(model, source.GetTypeName(), id);
  copy.SetName(source.GetName());
  copy.SetType(source.GetType());
  copy.SetTypeId(source.GetTypeId());
  copy.SetMaterial(source.GetMaterial());
  copy.SetMatrixCoordSystem(source.GetMatrixCoordSystem());
  copy.SetNonStructuralMass(source.GetNonStructuralMass());
  copy.SetProperty(source.GetProperty());
  CopyOwnValues(source, copy);
  return copy;
}

// Starts from the property's corners and replaces those that the card gives. With 2 at each corner
// and {0.5, blank, 0, blank} on the card the result is {0.5, 2, 0, 2}, or {1, 2, 0, 2} if the
// values are factors. The fourth corner of a triangle keeps the property's value and so never
// counts as a difference.
CornerValues CornerThicknesses(const ShellSection& section, CornerValues ofProperty) {
  for (int i = 0; i < section.cornerCount; ++i) {
    // A blank reads as 0; a corner however thin is its own.
    const double given = section.thicknesses[i];
    if (given == 0.0) {
      if (section.zeroGiven[i]) ofProperty[i] = 0.0;
      continue;
    }
    ofProperty[i] = section.thicknessesAreFactors ? given * ofProperty[i] : given;
  }
  return ofProperty;
}

// Equal in the deck, as two values are that come out as the same field.
bool AreAlike(double a, double b) {
  // Two values a hair apart may still round to different fields, so a negligible difference is
  // enough by itself.
  return IsZero(a - b) || QxBdfWriter::RoundToField(a) == QxBdfWriter::RoundToField(b);
}

bool AreEqual(const CornerValues& a, const CornerValues& b) {
  return std::ranges::equal(a, b, AreAlike);
}

// A given fibre stays where it is at another thickness; a blank one stays on its face.
std::vector<double> FibresAt(const Shell& shell, double thickness) {
  std::vector<double> fibres = ToVector(shell.GetStressLocationsGroup());
  // The size is tested because the note is only an index and the property may hold fewer fibres.
  // With Z1 = -0.5 given, Z2 blank and a thickness of 3, the fibres become {-0.5, 1.5}.
  if (const auto blank = blankFibres.find(shell.id);
      blank != blankFibres.end() && blank->second < fibres.size()) {
    fibres[blank->second] = blank->second == 0 ? -thickness / 2 : thickness / 2;
  }
  return fibres;
}

SectionDifferences CompareWithShell(const Shell& source, const ShellSection& section) {
  const CornerValues ofProperty = ToArray<4>(source.GetThicknessGroup());
  // The values fill angle, offset and thicknesses in the order in which SectionDifferences
  // declares them.
  return {!AreAlike(section.angle, source.GetMatrixAngle()),
          !AreAlike(section.offset, source.GetMidSurfaceOffset()),
          !AreEqual(CornerThicknesses(section, ofProperty), ofProperty)};
}

HeldSection HeldByShell(const Shell& source, const ShellSection& section) {
  const CornerValues ofProperty = ToArray<4>(source.GetThicknessGroup());
  HeldSection held = {.angle = section.angle,
                      .offset = section.offset,
                      .thicknesses = CornerThicknesses(section, ofProperty),
                      .fibres = ToVector(source.GetStressLocationsGroup())};
  if (!AreEqual(held.thicknesses, ofProperty)) {
    // The mean is taken over the element's own corners: a triangle of 1, 2 and 3 has thickness 2,
    // and a blank top fibre goes to 1. The unused fourth value would distort it.
    const auto corners = std::span(held.thicknesses).first(section.cornerCount);
    held.fibres = FibresAt(source, std::accumulate(corners.begin(), corners.end(), 0.0) /
                                       static_cast<double>(corners.size()));
  }
  return held;
}

// The corners are the element's, but the property keeps its thickness, since a solver may take the
// bending stiffness from it.
void SetSection(Shell& shell, const HeldSection& section) {
  const CornerValues ofProperty = ToArray<4>(shell.GetThicknessGroup());
  shell.SetMatrixAngle(section.angle);
  shell.SetMidSurfaceOffset(section.offset);
  // With unchanged corners the group keeps its length, and the fibres stay as they are.
  if (!AreEqual(section.thicknesses, ofProperty)) {
    std::vector<double> thicknesses = ToVector(section.thicknesses);
    // Read before the group is replaced, while it still gives the property's thickness. A property
    // of 2 with corners {1, 1, 3, 3} then holds {1, 1, 3, 3, 2}, and ShellThickness still gives 2.
    thicknesses.push_back(ShellThickness(shell));
    shell.SetThicknessGroup(thicknesses);
    shell.SetStressLocationsGroup(section.fibres);
  }
}

double ThicknessOf(const PlaneStrain& plane) { return plane.GetThickness(); }
double ThicknessOf(const PlaneStress& plane) { return plane.GetThickness(); }
// It has no thickness, so a corner thickness given on the card shows up as a difference and is
// warned of.
double ThicknessOf(const AxisymSolid&) { return 0.0; }
double ThicknessOf(const Laminate& laminate) { return LaminateThickness(laminate); }

// These have one thickness, and hold an angle and no more. False for any other property.
template <class Visit>
bool VisitPlainProperty(const QxVmkDataProperty* property, Visit visit) {
  // Tells whether the cast succeeded, so the chain below stops at the first match and visits at
  // most once. A null property fails every cast.
  const auto take = [&visit](const auto* plain) {
    if (plain) visit(*plain);
    return plain != nullptr;
  };
  return take(dynamic_cast<const PlaneStrain*>(property)) ||
         take(dynamic_cast<const PlaneStress*>(property)) ||
         take(dynamic_cast<const AxisymSolid*>(property)) ||
         take(dynamic_cast<const Laminate*>(property));
}

}  // namespace

SectionDifferences CompareWithProperty(const QxVmkDataObjectSet& model, int propertyId,
                                       const ShellSection& section) {
  const auto [source, type] = FindInIndex(model, propertyId);
  // A test for the wrong class is slow, and most elements of a large mesh give nothing to hold.
  if (source && type != PropertyType::Shell && source->GetMatrixAngle() == 0.0 &&
      section.angle == 0.0 && section.offset == 0.0 && section.thicknesses == CornerValues{} &&
      section.zeroGiven == decltype(section.zeroGiven){}) {
    return {};
  }
  if (const auto* shell = dynamic_cast<const Shell*>(source)) {
    return CompareWithShell(*shell, section);
  }

  CornerValues even{};
  // Fails for a missing property and for one of another kind. No difference is reported then, only
  // what is lost.
  if (!VisitPlainProperty(source, [&even](const auto& plain) { even.fill(ThicknessOf(plain)); })) {
    WarnOfLostSection(
        "the model holds no shell property for it",
        {!IsZero(section.angle), !IsZero(section.offset), !AreEqual(section.thicknesses, {})});
    return {};
  }
  if (!IsZero(section.offset)) Warn("its property cannot hold an offset; ZOFFS is left out");
  // Corners that merely repeat the property's thickness lose nothing and bring no warning.
  if (!AreEqual(CornerThicknesses(section, even), even)) {
    Warn("its property cannot hold corner thicknesses; they are left out");
  }
  return {.angle = !AreAlike(section.angle, source->GetMatrixAngle())};
}

void WarnOfLostSection(const std::string& reason, SectionDifferences lost) {
  if (lost.angle) Warn(reason + "; THETA is left out");
  if (lost.offset) Warn(reason + "; ZOFFS is left out");
  if (lost.thicknesses) Warn(reason + "; the corner thicknesses are left out");
}

HeldSection HeldByProperty(const QxVmkDataObjectSet& model, int propertyId,
                           const ShellSection& section) {
  const QxVmkDataProperty* source = FindElementShellProperty(model, propertyId);
  if (const auto* shell = dynamic_cast<const Shell*>(source)) return HeldByShell(*shell, section);
  // The other values stay at their defaults, so elements that differ only in an offset that cannot
  // be held compare as equal.
  return {.angle = section.angle};
}

// HeldSection compares its numbers exactly, so they have to be rounded before two sections are
// compared.
HeldSection AsWritten(HeldSection section) {
  const auto round = [](double& value) { value = QxBdfWriter::RoundToField(value); };
  round(section.angle);
  round(section.offset);
  std::ranges::for_each(section.thicknesses, round);
  std::ranges::for_each(section.fibres, round);
  return section;
}

// A later note for the same id replaces the earlier one. HeldByShell needs the note, so the index
// must not be cleared before the sections are worked out.
void NoteBlankFibre(int propertyId, std::size_t fibre) { blankFibres[propertyId] = fibre; }

void DeriveShellPropertyForElement(QxVmkDataObjectSet& model, int propertyId,
                                   const HeldSection& section, int newId) {
  const QxVmkDataProperty* source = FindElementShellProperty(model, propertyId);
  if (const auto* shell = dynamic_cast<const Shell*>(source)) {
    Shell& copy = AddCopy(model, *shell, newId);
    // The corners go in first because SetSection compares with them and takes the thickness to
    // keep from them. The copy does not enter the index.
    copy.SetThicknessGroup(ToVector(shell->GetThicknessGroup()));
    SetSection(copy, section);
  } else {
    VisitPlainProperty(source, [&](const auto& plain) {
      AddCopy(model, plain, newId).SetMatrixAngle(section.angle);
    });
  }
}

// Changes the property in place, so the section applies to everything that uses it and the pointer
// in the index stays good.
void GiveSectionToProperty(QxVmkDataObjectSet& model, int propertyId, const HeldSection& section) {
  QxVmkDataProperty* property = FindInIndex(model, propertyId).property;
  if (auto* shell = dynamic_cast<Shell*>(property)) {
    SetSection(*shell, section);
  } else if (property) {
    property->SetMatrixAngle(section.angle);
  }
}

bool HasMaterialAxes(const QxVmkDataObjectSet& model, int propertyId) {
  const auto [property, type] = FindInIndex(model, propertyId);
  if (!property) return false;
  // A laminate answers yes without a look at its material, as its plies have angles of their own.
  if (type == PropertyType::LaminateShell) return true;
  const QxVmkDataMaterial* material = FindMaterialById(model, property->GetMaterial());
  return material &&
         material->GetMaterialValueSetDict().HasKey(Key(MaterialValueSetType::OrthotropicElastic));
}

const QxVmkDataProperty* FindElementShellProperty(const QxVmkDataObjectSet& model, int propertyId) {
  return FindInIndex(model, propertyId).property;
}

PropertyType GetElementPropertyTypeId(const QxVmkDataObjectSet& model, int propertyId) {
  return FindInIndex(model, propertyId).type;
}

double GetElementMatrixAngle(const QxVmkDataObjectSet& model, int propertyId) {
  const QxVmkDataProperty* property = FindElementShellProperty(model, propertyId);
  return property ? property->GetMatrixAngle() : 0.0;
}

// The flag must fall with the map: if it stayed set, every property would seem to be missing.
void ClearShellPropertyIndex() {
  shellPropertyIndex.clear();
  isIndexed = false;
  blankFibres.clear();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
