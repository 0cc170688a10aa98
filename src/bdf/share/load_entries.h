// The loads of a load set as plain entries, of which each will be written as at least one card.
#pragma once

#include <array>
#include <vector>

#include "host/structural/loads.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The coordinate system of a line load along the element's own axes, and of a normal pressure.
inline constexpr int kElementSystem = -1;

// One loaded grid, element or face.
struct LoadEntry {
  using Values = std::array<double, 6>;

  bool HasValue() const;

  int id = 0;
  int face = 0;
  int system = 0;
  int magnitudeFunction = 0;
  int phaseFunction = 0;
  bool timeDomain = true;
  Values values{};
  Values phases{};
  int heldFreedoms = 0;  // of a motion, as a mask: those with a value and those held at zero
};

struct LoadEntries {
  std::vector<LoadEntry> entries;
  bool complete = true;  // false when something has no card and is missing from the entries
};

LoadEntries CollectLoadFemData(const QxVmkDataObjectSet& model, const QxVmkDataLoadSet& set,
                               LoadType type);

// Null when the set has none.
QxVmkDataLoadGroup* GetLoadGroupOfType(const QxVmkDataLoadSet& set, LoadType type);

// Three for each entry of a displacement: 1 where it is prescribed. No other load has them.
QxVmkGroupInt32 DofFlagsOf(const QxVmkDataObject* load);

// Displacement, velocity or acceleration, of translations or of rotations.
bool IsMotion(LoadType type);

// 1 for a motion of translations, 4 for one of rotations.
int FirstComponentOf(LoadType motion);

// A zero temperature is a value like any other; a zero force is no load.
bool KeepsZero(LoadType type);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
