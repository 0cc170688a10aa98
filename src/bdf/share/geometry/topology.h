// Which element and which face some grids name, and which grids name a face. Faces are numbered
// from 1, on the nodes in the order of the card.
#pragma once

#include <deque>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/data/mesh.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// A shell's face, named against or along its own orientation. Its edges are numbered from 3.
inline constexpr int kShellFaceReversed = 1;
inline constexpr int kShellFace = 2;

// The elements of the running import, by node.
struct QxElementTopologyCache {
  struct NodeUse {
    int nodeId;
    int elementId;
  };

  // Few decks ever search, so an element is only noted here, and sorted in by the next search.
  std::deque<NodeUse> pending;
  std::unordered_map<int, std::vector<int>> nodeElements;
};

QxElementTopologyCache& GetElementTopologyCache();
void ClearElementTopologyCache();

// Takes the nodes up to the first 0.
void RegisterElementTopology(std::span<const int> nodeIds, int elementId);

// The element that holds most of the nodes, the first to get there. Throws for an unused node.
int FindElementByNodes(std::span<const int> nodeIds);

// The face or edge that is named by all its grids, or by the two of a PLOAD4; 0 when none is.
// Throws for an element that the model does not hold.
int GetFaceOfElement(const QxVmkDataObjectSet& model, int elementId, std::span<const int> nodeIds);

// The same for the element that FindElementByNodes gives.
int FindElementFaceByNodes(const QxVmkDataObjectSet& model, std::span<const int> nodeIds);

// Of a shell's face, or of that face of a solid.
int CountFaceCorners(ElementType type, int face);

// The two grids by which a PLOAD4 names the face of a solid, 0 where it gives none. Throws
// std::out_of_range for a face that the solid does not have.
std::pair<int, int> GetElementFaceNodes(const QxVmkDataObjectSet& model, int elementId, int face);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
