/*
 * Reorders the nodes of a model's element sets in place, between the order of the cards and that
 * of the host. Both public calls take the same walk, which looks up the shape of each set in one
 * table and applies the entry in the wanted direction. A shape without an entry keeps its order.
 * The calls must alternate: a second one to the host would turn a Tetra4 already at b c d a into c
 * d a b.
 */
#include "src/bdf/node_order.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

enum class Direction { ToHost, ToNastran };

// For each of the host's positions, the position on the card, from 1.
const std::map<ElementType, std::vector<int>> kCardPositions = {
    {ElementType::Tria6, {1, 2, 3, 5, 6, 4}},
    {ElementType::Tetra4, {2, 3, 4, 1}},
    {ElementType::Tetra10, {2, 3, 4, 1, 10, 9, 6, 5, 7, 8}},
    {ElementType::Hexa20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 13, 14, 15, 16}},
    {ElementType::Pyramid13, {1, 2, 3, 4, 5, 10, 11, 12, 13, 6, 7, 8, 9}},
    {ElementType::Penta15, {1, 2, 3, 4, 5, 6, 10, 11, 12, 8, 9, 7, 14, 15, 13}},
};

// The length of the longest entry, Hexa20; a longer one would overrun the buffer in Permute.
constexpr std::size_t kMostNodes = 20;

// With {2, 3, 4, 1}, card nodes a b c d become b c d a for the host, and the other direction
// restores them.
void Permute(QxVmkDataMeshElementSet& set, const std::vector<int>& cardPositions,
             Direction direction) {
  const QxVmkGroupInt32 nodes = set.GetValueGroup();
  const std::size_t count = cardPositions.size();
  // A set whose node count does not fit its shape is left as it is, without a message.
  if (set.GetNNodes() != std::ssize(cardPositions) || nodes.Size() % count != 0) return;
  std::array<int, kMostNodes> before;
  for (std::size_t first = 0; first < nodes.Size(); first += count) {
    for (std::size_t i = 0; i < count; ++i) before[i] = nodes.Get(first + i, 0);
    for (std::size_t host = 0; host < count; ++host) {
      const std::size_t card = cardPositions[host] - 1;
      if (direction == Direction::ToHost) {
        nodes.Set(first + host, before[card]);
      } else {
        nodes.Set(first + card, before[host]);
      }
    }
  }
}

// The way back asks for no memory, as it is also taken when that has run out.
bool ConvertNodeOrder(QxVmkDataObjectSet& model, Direction direction) {
  const std::vector<QxVmkDataObject*>& objects = ObjectsIn(model, category::kElementSet);
  const auto asSet = [](QxVmkDataObject* object) {
    return dynamic_cast<QxVmkDataMeshElementSet*>(object);
  };
  // All are checked before the first is changed, so a refusal leaves no half-converted model.
  if (!std::ranges::all_of(objects, asSet)) {
    ReportError("the model lists something among its element sets that is none");
    return false;
  }
  for (QxVmkDataObject* object : objects) {
    const auto found = kCardPositions.find(asSet(object)->GetType());
    if (found != kCardPositions.end()) Permute(*asSet(object), found->second, direction);
  }
  return true;
}

}  // namespace

bool ConvertNodeOrderToHost(QxVmkDataObjectSet& model) {
  return ConvertNodeOrder(model, Direction::ToHost);
}

bool ConvertNodeOrderToNastran(QxVmkDataObjectSet& model) {
  return ConvertNodeOrder(model, Direction::ToNastran);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
