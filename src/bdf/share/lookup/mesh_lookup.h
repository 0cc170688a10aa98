// Finding nodes and elements in the model's mesh sets.
#pragma once

#include <optional>
#include <vector>

#include "host/data/mesh.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The first node set, which takes the new nodes; null before the first node.
QxVmkDataMeshNodeSet* FindNodeSet(const QxVmkDataObjectSet& model);

// In the basic system; none for a node that the model does not hold.
std::optional<Vec3> GetNodeCoordinates(const QxVmkDataObjectSet& model, int nodeId);

QxVmkDataMeshElementSet* FindMeshElementSetByType(const QxVmkDataObjectSet& model,
                                                  ElementType type);
QxVmkDataMeshElementSet& GetOrCreateMeshElementSet(QxVmkDataObjectSet& model, ElementType type);

struct ElementPlace {
  QxVmkDataMeshElementSet* set;
  int row;
};

std::optional<ElementPlace> FindElement(const QxVmkDataObjectSet& model, int elementId);

// None in a set with fewer options than elements, where there is no telling whose they are.
std::optional<int> OptionIdOf(const QxVmkDataMeshElementSet& set, std::size_t row);

// Both throw for an element that the model does not hold.
ElementType GetElementTypeById(const QxVmkDataObjectSet& model, int elementId);
std::vector<int> GetElementNodes(const QxVmkDataObjectSet& model, int elementId);

// Ascending, for THRU ranges. Made on first use, so ask only when the mesh is complete.
const std::vector<int>& SortedElementIds(const QxVmkDataObjectSet& model);

void ClearMeshIndex();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
