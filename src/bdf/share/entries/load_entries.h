// The loads of a load set as plain entries, of which each will be written as at least one card.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "host/structural/loads.h"
#include "src/bdf/share/steps/steps.h"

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

// Visits the entries one by one, as the sets of many subcases have too many to hold. In a step over
// frequency, phases follow the magnitudes. False when something has no card and was passed over.
bool CollectLoadFemData(const QxVmkDataObjectSet& model, const QxVmkDataLoadSet& set, LoadType type,
                        LoadDomain domain, const std::function<void(const LoadEntry&)>& visit);

// Null when the set has none.
QxVmkDataLoadGroup* GetLoadGroupOfType(const QxVmkDataLoadSet& set, LoadType type);

// Three for each entry of a displacement: 1 where it is prescribed. No other load has them.
std::optional<QxVmkGroupInt32> DofFlagsOf(const QxVmkDataObject* load);

bool ActsOnGrids(LoadType type);

// Displacement, velocity or acceleration, of translations or of rotations.
bool IsMotion(LoadType type);

// 1 for a motion of translations, 4 for one of rotations.
int FirstComponentOf(LoadType motion);

// A zero temperature is a value like any other; a zero force is no load.
bool KeepsZero(LoadType type);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
