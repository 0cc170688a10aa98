/*
 * Checks the grids and systems that cards name against the model, and expands id lists against the
 * points of the deck. DeckPoints sorts the context's id map on first use and keeps the result, so
 * it must not be called before that map is full, and ResetDeckPoints must come before another
 * deck.
 */
#include "src/bdf/loads/deck_points.h"

#include <algorithm>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Not the model's nodes, among which are those made for elements.
std::vector<int> sortedPoints;

}  // namespace

bool RequireGrid(const QxVmkDataObjectSet& model, int id) {
  if (GetNodeCoordinates(model, id)) return true;
  if (SubPartContext().IsMarkedId(id)) {
    Warn("what acts on a scalar point is left out");
  } else {
    Warn(Message::MissingNode);
  }
  return false;
}

const std::vector<int>& DeckPoints() {
  // Empty also stands for not built yet, so a deck without points looks through the map at each
  // call.
  if (sortedPoints.empty()) {
    for (const auto& [id, system] : SubPartContext().GetIdMap()) sortedPoints.push_back(id);
    std::ranges::sort(sortedPoints);
  }
  return sortedPoints;
}

std::vector<int> ExpandPointList(std::span<const std::string_view> fields) {
  const bool hasRange = std::ranges::find(fields, "THRU") != fields.end();
  // Without a range the points are not needed, and so are not sorted.
  return ExpandIdList(fields, hasRange ? std::span(DeckPoints()) : std::span<const int>());
}

int DisplacementSystemOf(const QxVmkDataObjectSet& model, int grid) {
  const int system = SubPartContext().GetMappedId(grid);
  return HasSystem(model, system) ? system : kBasicSystem;
}

int RequireSystem(const QxVmkDataObjectSet& model, int id) {
  if (!HasSystem(model, id)) ThrowError(Message::MissingCoordinateSystem);
  return id;
}

void ResetDeckPoints() { sortedPoints = {}; }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
