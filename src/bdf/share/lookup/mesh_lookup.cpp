/*
 * Finds the set and row that hold a node or an element by asking the id dictionary of one set
 * after another until one knows the id. Node searches go to the model each time, while element
 * searches run through ElementSets, which keeps its list in the one shared index. FindElement
 * serves the type and node queries, which turn its empty result into an error. The index does not
 * record its model, so ClearMeshIndex has to run before another model is read.
 */
#include "src/bdf/share/lookup/mesh_lookup.h"

#include <algorithm>
#include <stdexcept>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct MeshIndex {
  std::vector<QxVmkDataMeshElementSet*> elementSets;
  // Empty means not built yet, which an empty vector could not tell from a mesh without elements.
  std::optional<std::vector<int>> elementIds;
};

MeshIndex meshIndex;

// Asked for every element card, which makes the type tests worth saving.
const std::vector<QxVmkDataMeshElementSet*>& ElementSets(const QxVmkDataObjectSet& model) {
  // An added set makes the two sizes differ, and the sets are then listed again.
  if (meshIndex.elementSets.size() != ObjectsIn(model, category::kElementSet).size()) {
    meshIndex.elementSets = ObjectsOf<QxVmkDataMeshElementSet>(model);
  }
  return meshIndex.elementSets;
}

ElementPlace RequireElement(const QxVmkDataObjectSet& model, int elementId) {
  const std::optional<ElementPlace> place = FindElement(model, elementId);
  if (!place) ThrowError(Message::MissingElement);
  return *place;
}

std::vector<int> SortElementIds(const QxVmkDataObjectSet& model) {
  std::vector<int> ids;
  for (const auto* set : ElementSets(model)) {
    const std::vector<int> own = ToVector(set->GetIdGroup());
    ids.insert(ids.end(), own.begin(), own.end());
  }
  // std::unique drops only equal neighbours, so the sort comes first: 5, 1 and 3, 5 from two sets
  // become 1, 3, 5.
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

}  // namespace

QxVmkDataMeshNodeSet* FindNodeSet(const QxVmkDataObjectSet& model) {
  const auto& sets = ObjectsIn(model, category::kNodeSet);
  return sets.empty() ? nullptr : dynamic_cast<QxVmkDataMeshNodeSet*>(sets.front());
}

std::optional<Vec3> GetNodeCoordinates(const QxVmkDataObjectSet& model, int nodeId) {
  for (const QxVmkDataObject* object : ObjectsIn(model, category::kNodeSet)) {
    const auto* nodes = dynamic_cast<const QxVmkDataMeshNodeSet*>(object);
    const int row = nodes ? nodes->GetIdIndexDict().GetValue(nodeId, -1) : -1;
    // Row 0 is a valid hit, hence -1 for a miss. Coordinates lie three to a row, so row 4 starts
    // at index 12.
    if (row >= 0) return ToArray<3>(nodes->GetValueGroup(), std::size_t{3} * row);
  }
  return std::nullopt;
}

QxVmkDataMeshElementSet* FindMeshElementSetByType(const QxVmkDataObjectSet& model,
                                                  ElementType type) {
  for (QxVmkDataMeshElementSet* set : ElementSets(model)) {
    if (set->GetType() == type) return set;
  }
  return nullptr;
}

QxVmkDataMeshElementSet& GetOrCreateMeshElementSet(QxVmkDataObjectSet& model, ElementType type) {
  if (QxVmkDataMeshElementSet* set = FindMeshElementSetByType(model, type)) return *set;
  auto& set = CreateObject<QxVmkDataMeshElementSet>(model, "default");
  set.SetType(type);
  return set;
}

std::optional<ElementPlace> FindElement(const QxVmkDataObjectSet& model, int elementId) {
  for (QxVmkDataMeshElementSet* set : ElementSets(model)) {
    const int row = set->GetIdIndexDict().GetValue(elementId, -1);
    if (row >= 0) return ElementPlace{set, row};
  }
  return std::nullopt;
}

std::optional<int> OptionIdOf(const QxVmkDataMeshElementSet& set, std::size_t row) {
  const QxVmkGroupInt32 options = set.GetOptionGroup();
  if (options.Size() < set.GetIdGroup().Size()) return std::nullopt;
  return options.Get(row, 0);
}

ElementType GetElementTypeById(const QxVmkDataObjectSet& model, int elementId) {
  return RequireElement(model, elementId).set->GetType();
}

std::vector<int> GetElementNodes(const QxVmkDataObjectSet& model, int elementId) {
  const auto [set, row] = RequireElement(model, elementId);
  const QxVmkGroupInt32 values = set->GetValueGroup();
  // A negative count would turn into a huge unsigned number, so it becomes 0 and gives an empty
  // list. With 4 nodes per element, row 2 reads indexes 8 to 11 and needs at least 12 values.
  const std::size_t count = std::max(set->GetNNodes(), 0);
  if (count * row + count > values.Size()) throw std::out_of_range("invalid vector<T> subscript");
  std::vector<int> nodes(count);
  for (std::size_t i = 0; i < count; ++i) nodes[i] = values.Get(count * row + i, 0);
  return nodes;
}

const std::vector<int>& SortedElementIds(const QxVmkDataObjectSet& model) {
  // Kept even when ElementSets renews its list. ClearMeshIndex drops it and ends the life of the
  // reference returned here.
  if (!meshIndex.elementIds) meshIndex.elementIds = SortElementIds(model);
  return *meshIndex.elementIds;
}

void ClearMeshIndex() { meshIndex = {}; }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
