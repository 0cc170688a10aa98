/*
 * Reads CTRIA3, CTRIA6, CQUAD4 and CQUAD8 into shell elements, and writes these and the
 * axisymmetric CQUADX, with a table of shapes to steer both ways. The reader gathers angle, offset
 * and corner thicknesses, compares them with the element's property, and registers an element that
 * differs for a property of its own. The writer has no section data on the element, so it takes
 * all of it from the property.
 */
#include "src/bdf/mesh/shell_elements.h"

#include <algorithm>
#include <utility>

#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/own_properties.h"
#include "src/bdf/mesh/shell_properties.h"
#include "src/bdf/mesh/shell_sections.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Thicknesses belong to corners, not to grids, hence the two counts: a CQUAD8 has 8 grids but 4
// thicknesses.
struct Shape {
  std::string_view card;
  ElementType type;
  int nodeCount;
  int cornerCount;
};

constexpr Shape kTria3 = {"CTRIA3", ElementType::Tria3, 3, 3};
constexpr Shape kTria6 = {"CTRIA6", ElementType::Tria6, 6, 3};
constexpr Shape kQuad4 = {"CQUAD4", ElementType::Quad4, 4, 4};
constexpr Shape kQuad8 = {"CQUAD8", ElementType::Quad8, 8, 4};
constexpr Shape kAxisymQuad4 = {"CQUADX", ElementType::AxisymQuad4, 4, 4};
constexpr Shape kAxisymQuad8 = {"CQUADX", ElementType::AxisymQuad8, 8, 4};

// Sizes the node array in ReadShell, so it must not be less than the largest nodeCount above.
constexpr std::size_t kMostNodes = 8;

// The raw fields that differ from card to card. ZOFFS always follows THETA.
struct SectionFields {
  int theta;
  int tflag;
  int t1;
};

// An integer in place of THETA is the id of a material system.
double ReadAngle(const QxVmkDataObjectSet& model, int propertyId, std::string_view theta) {
  if (theta.empty()) return 0.0;
  const double value = ParseReal(theta);
  // "30.0" and "-30" are angles, since an id is not negative. "30" names a system and gives a
  // warning and angle 0. "0" is the basic system, which warns only when the property has material
  // axes.
  if (value < 0.0 || IsRealText(theta)) return value;
  if (value > 0.0) {
    Warn(Message::MaterialSystemUnused);
  } else if (HasMaterialAxes(model, propertyId)) {
    Warn("the basic system as material system (MCID 0) is left out; the material angle is 0");
  }
  return 0.0;
}

bool ReadShell(QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card, const Shape& shape,
               const SectionFields& at) {
  enum { EID = 1, PID, G1 };
  // TFLAG stands before the thicknesses on some cards and behind them on others, so the larger end
  // counts: max(11, 15) is 15 for a CQUAD4, max(18, 15) is 18 for a CQUAD8.
  const auto fields = OpenCard(card, std::max(at.tflag + 1, at.t1 + shape.cornerCount));
  if (!fields) return false;
  if (fields->Name() != shape.card) {
    Warn("kept as a " + std::string(shape.card) + ", which has no stiffness about its normal");
  }
  const int propertyId = fields->Int(PID);
  ShellSection section = {.angle = ReadAngle(model, propertyId, fields->Text(at.theta)),
                          .offset = fields->Real(at.theta + 1),
                          .cornerCount = shape.cornerCount,
                          .thicknessesAreFactors = fields->Int(at.tflag) == 1};
  for (int i = 0; i < shape.cornerCount; ++i) {
    section.thicknesses[i] = fields->Real(at.t1 + i);
    // Keeps a corner that was given as 0 apart from one left blank, which the value 0.0 alone does
    // not show.
    section.zeroGiven[i] = !fields->IsBlank(at.t1 + i) && section.thicknesses[i] == 0.0;
  }
  std::array<int, kMostNodes> nodes;
  for (int i = 0; i < shape.nodeCount; ++i) nodes[i] = fields->Int(G1 + i);
  const SectionDifferences differences = CompareWithProperty(model, propertyId, section);

  // Only the first nodeCount entries of `nodes` were set, so only these are passed on.
  QxVmkDataMeshElementSet& set = AppendElement(
      model, shape.type, {fields->Int(EID), propertyId, std::span(nodes).first(shape.nodeCount)});
  // Must come right after the append, because GiveOwnProperty takes the last row of the set as its
  // element.
  if (differences.Any()) GiveOwnProperty(set, shape.card, section, differences);
  return true;
}

// What the card takes from the element's property. Only a shell has an offset and thicknesses.
struct WrittenSection {
  int propertyId;
  double angle;
  const QxVmkDataShellProperty* shell;
};

// For a property that is no Shell the pointer stays null, also through the cast, and WriteSection
// then writes the angle alone.
WrittenSection SectionOf(const QxVmkDataObjectSet& model, int propertyId) {
  const bool isShell = GetElementPropertyTypeId(model, propertyId) == PropertyType::Shell;
  const QxVmkDataProperty* shell = isShell ? FindElementShellProperty(model, propertyId) : nullptr;
  return {propertyId, GetElementMatrixAngle(model, propertyId),
          dynamic_cast<const QxVmkDataShellProperty*>(shell)};
}

// A solver takes a blank corner from the PSHELL, so a corner of 0 beside a thickness of the PSHELL
// is written as 0: the deck gave it so. The PSHELL is written with any thickness but 0 itself.
void WriteThicknesses(CardWriter& card, const QxVmkDataShellProperty& shell, int cornerCount) {
  const QxVmkGroupDouble corners = shell.GetThicknessGroup();
  const bool hasThickness = ShellThickness(shell) != 0.0;
  for (int i = 0; i < cornerCount; ++i) {
    const double corner = corners.Get(i, 0.0);
    // Needs a thickness on the PSHELL and a corner that the model really holds. Corners of 2, 0
    // and 2 on a quad go out as 2, 0.0 and 2, and the fourth, which is not held, takes the other
    // branch.
    hasThickness&& std::cmp_less(i, corners.Size()) && corner == 0.0 ? card.Real(0.0)
                                                                     : card.RealOrBlank(corner);
  }
}

// TFLAG is always among the blanks, since the model's thicknesses are no factors.
void WriteSection(CardWriter& card, const Shape& shape, const WrittenSection& section) {
  using enum ElementType;
  const QxVmkDataShellProperty* shell = section.shell;
  if (shape.type == AxisymQuad4 || shape.type == AxisymQuad8) {
    constexpr int kGridFields = 9;
    // CQUADX has nine grid fields, so 4 grids leave 5 blanks and 8 leave 1. Either way the angle
    // lands in field 12.
    card.Blank(kGridFields - shape.nodeCount).RealOrBlank(section.angle);
  } else if (!shell) {
    // On a CQUAD8 the thicknesses stand before THETA, so four blanks fill fields 11 to 14. On the
    // other cards THETA follows the grids at once.
    card.Blank(shape.type == Quad8 ? shape.cornerCount : 0).RealOrBlank(section.angle);
  } else if (shape.type == Quad8) {
    WriteThicknesses(card, *shell, shape.cornerCount);
    card.RealOrBlank(section.angle).Real(shell->GetMidSurfaceOffset()).Blank();
  } else {
    card.RealOrBlank(section.angle).Real(shell->GetMidSurfaceOffset());
    // T1 stands where it does on a CTRIA6, however few the grids.
    card.Blank(kTria6.nodeCount - shape.nodeCount);
    WriteThicknesses(card, *shell, shape.cornerCount);
    if (shape.type == Tria6) card.Blank();
  }
}

bool WriteShells(const QxVmkDataObjectSet& model, const Shape& shape) {
  // Neighbours nearly always share their property.
  std::optional<WrittenSection> section;
  return ForEachElement(model, shape.type, shape.nodeCount, [&](const ElementRow& element) {
    // The section is looked up again only when the property changes: ids 5, 5, 7, 5 in a row take
    // three lookups.
    if (!section || section->propertyId != element.propertyId) {
      section = SectionOf(model, element.propertyId);
    }
    CardWriter card(shape.card, ElementCardCount);
    card.Int(element.id).Int(element.propertyId).Ints(element.values);
    WriteSection(card, shape, *section);
    card.End();
    return true;
  });
}

}  // namespace

bool ReadCardCTRIA3(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadShell(*model, card, kTria3, {.theta = 6, .tflag = 8, .t1 = 9});
}

bool ReadCardCTRIA6(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  // The six grids end at field 8, then come THETA, ZOFFS, T1 to T3 in 11 to 13, and TFLAG.
  return ReadShell(*model, card, kTria6, {.theta = 9, .tflag = 14, .t1 = 11});
}

bool ReadCardCQUAD4(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadShell(*model, card, kQuad4, {.theta = 7, .tflag = 10, .t1 = 11});
}

bool ReadCardCQUAD8(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  // The eight grids end at field 10, and T1 to T4 come before THETA, ZOFFS and TFLAG.
  return ReadShell(*model, card, kQuad8, {.theta = 15, .tflag = 17, .t1 = 11});
}

bool WriteCardCTRIA3(QxVmkDataObjectSet* model) { return WriteShells(*model, kTria3); }
bool WriteCardCTRIA6(QxVmkDataObjectSet* model) { return WriteShells(*model, kTria6); }
bool WriteCardCQUAD4(QxVmkDataObjectSet* model) { return WriteShells(*model, kQuad4); }
bool WriteCardCQUAD8(QxVmkDataObjectSet* model) { return WriteShells(*model, kQuad8); }
// Both types go out as CQUADX, and only the number of grids given tells them apart in the deck.
bool WriteCardCQUADX4(QxVmkDataObjectSet* model) { return WriteShells(*model, kAxisymQuad4); }
bool WriteCardCQUADX8(QxVmkDataObjectSet* model) { return WriteShells(*model, kAxisymQuad8); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
