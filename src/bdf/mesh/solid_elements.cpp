/*
 * Reads and writes the cards of tetrahedra, hexahedra, pentahedra and pyramids, each in a lower
 * and a higher form that share a card name. On reading, the number of nodes on the card picks the
 * form; on writing, each form has a function of its own. Both ways use the same shape constants,
 * so card name, element type and node count agree.
 */
#include "src/bdf/mesh/solid_elements.h"

#include "src/bdf/mesh/element_store.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct Shape {
  std::string_view card;
  ElementType type;
  int nodeCount;
};

constexpr Shape kTetra4 = {"CTETRA", ElementType::Tetra4, 4};
constexpr Shape kTetra10 = {"CTETRA", ElementType::Tetra10, 10};
constexpr Shape kHexa8 = {"CHEXA", ElementType::Hexa8, 8};
constexpr Shape kHexa20 = {"CHEXA", ElementType::Hexa20, 20};
constexpr Shape kPenta6 = {"CPENTA", ElementType::Penta6, 6};
constexpr Shape kPenta15 = {"CPENTA", ElementType::Penta15, 15};
constexpr Shape kPyramid5 = {"CPYRAM", ElementType::Pyramid5, 5};
constexpr Shape kPyramid13 = {"CPYRAM", ElementType::Pyramid13, 13};

// Must be no less than the largest nodeCount, now that of kHexa20, since ReadSolid takes its nodes
// from an array of this size.
constexpr std::size_t kMostNodes = 20;

bool ReadSolid(QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card, const Shape& lower,
               const Shape& higher) {
  enum { EID = 1, PID, G1 };
  // Asks only for what the lower form needs, as the form is not known yet: G1 is 3, so a CTETRA
  // needs 7.
  const auto fields = OpenCard(card, G1 + lower.nodeCount);
  if (!fields) return false;
  const auto given = std::ssize(fields->From(G1));
  // Exactly the lower count gives the lower form, and anything else must fill the higher one. A
  // CHEXA with 8 nodes is a Hexa8 and one with 20 a Hexa20, while one with 12 is refused.
  const Shape& shape = given == lower.nodeCount ? lower : higher;
  if (given < shape.nodeCount) return false;
  // Kept in a variable because the span below only refers to the nodes.
  const auto nodes = fields->Ints<kMostNodes>(G1);
  AppendElement(model, shape.type,
                {fields->Int(EID), fields->Int(PID), std::span(nodes).first(shape.nodeCount)});
  return true;
}

bool WriteSolids(const QxVmkDataObjectSet& model, const Shape& shape) {
  return ForEachElement(model, shape.type, shape.nodeCount, [&shape](const ElementRow& element) {
    CardWriter(shape.card, ElementCardCount)
        .Int(element.id)
        .Int(element.propertyId)
        .Ints(element.values)
        .End();
    return true;
  });
}

}  // namespace

bool ReadCardCTETRA(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadSolid(*model, card, kTetra4, kTetra10);
}

bool ReadCardCHEXA(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadSolid(*model, card, kHexa8, kHexa20);
}

bool ReadCardCPENTA(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadSolid(*model, card, kPenta6, kPenta15);
}

bool ReadCardCPYRAM(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadSolid(*model, card, kPyramid5, kPyramid13);
}

bool WriteCardCTETRA4(QxVmkDataObjectSet* model) { return WriteSolids(*model, kTetra4); }
bool WriteCardCTETRA10(QxVmkDataObjectSet* model) { return WriteSolids(*model, kTetra10); }
bool WriteCardCHEXA8(QxVmkDataObjectSet* model) { return WriteSolids(*model, kHexa8); }
bool WriteCardCHEXA20(QxVmkDataObjectSet* model) { return WriteSolids(*model, kHexa20); }
bool WriteCardCPENTA6(QxVmkDataObjectSet* model) { return WriteSolids(*model, kPenta6); }
bool WriteCardCPENTA15(QxVmkDataObjectSet* model) { return WriteSolids(*model, kPenta15); }
bool WriteCardCPYRAM5(QxVmkDataObjectSet* model) { return WriteSolids(*model, kPyramid5); }
bool WriteCardCPYRAM13(QxVmkDataObjectSet* model) { return WriteSolids(*model, kPyramid13); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
