// The stations of a beam property: its cross-sections from end A, at position 0, to end B, at 1.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "host/structural/properties.h"
#include "src/bdf/share/geometry/beam_shapes.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

enum class BeamShape { Rod, Tube, Box, Bar, Z, L, Chan, Chan1, Chan2, I, I1, H, T, T1, T2 };

// A beam's grids lie on the shear centre of its section. A bar's lie on the centroid, and a bar
// with a product of inertia is rigid in shear.
enum class BeamKind { Beam, Bar };

// Where a station after end A asks for its stresses: at points of its own, at those of end A, or
// nowhere.
enum class StressOutput { Own, AtEndA, None };

// The values of one station: the shape's dimensions and the non-structural mass. Throws for a
// shape without formulas.
std::size_t GetBeamSectionFieldCount(BeamShape shape);

// Fills a new property from that many values for each position. End A comes first, the others in
// any order, each with its output where `outputs` gives one. Throws likewise.
void ComputeBeamSectionProperties(QxVmkDataBeamProperty& beam, BeamShape shape,
                                  std::span<const double> positions, std::span<const double> values,
                                  BeamKind kind, std::span<const StressOutput> outputs = {});

void AddBeamSectionStation(QxVmkDataBeamProperty& beam, double position, const BeamSection& values);

// Repeats end A at end B, unless a station stands there.
void CloseBeamSectionStations(QxVmkDataBeamProperty& beam);

// The property cards know it under this name.
inline void CloseBeamSections(QxVmkDataBeamProperty& beam) { CloseBeamSectionStations(beam); }

// The first `count` sections, or those before the first that is missing.
std::vector<BeamSection> GetBeamSections(const QxVmkDataBeamProperty& beam, int count);
// None where the beam holds no section.
std::optional<BeamSection> GetBeamSection(const QxVmkDataBeamProperty& beam, int index);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
