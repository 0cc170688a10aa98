/*
 * Computes the section of a beam at each station from the dimensions of a shape, stores it in the
 * beam property, and reads stored sections back as plain values. ComputeBeamSectionProperties
 * looks up the shape's calculator, runs it station by station, and sets the shear areas and
 * offsets of the two ends. AddBeamSectionStation appends a section, its position and one to the
 * section count, which must stay in step. CloseBeamSectionStations repeats end A at position 1
 * when no station lies there.
 */
#include "src/bdf/share/geometry/beam_sections.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The stress points lie flat in BeamSection::points, with point key at 2 * key and 2 * key + 1.
constexpr int kPointCount = 4;

// How close to an end a station must be to give the values of that end.
enum class EndTest { Tolerant, Exact };

struct ShapeRow {
  BeamShape shape;
  // Without the nonstructural mass, which follows the dimensions of each station: a Tube has 2
  // dimensions and so 3 fields.
  std::size_t dimensionCount;
  ShapeCalculator* compute;
  EndTest endTest = EndTest::Exact;
};

constexpr ShapeRow kShapes[] = {
    {BeamShape::Rod, 1, ComputeRodBeamSection, EndTest::Tolerant},
    {BeamShape::Tube, 2, ComputeTubeBeamSection, EndTest::Tolerant},
    {BeamShape::Bar, 2, ComputeBarBeamSection, EndTest::Tolerant},
    {BeamShape::Z, 4, ComputeZBeamSection},
    {BeamShape::L, 4, ComputeLBeamSection},
    {BeamShape::Chan, 4, ComputeChanBeamSection},
    {BeamShape::Chan1, 4, ComputeChan1BeamSection},
    {BeamShape::Chan2, 4, ComputeChan2BeamSection},
    {BeamShape::I, 6, ComputeIBeamSection},
    {BeamShape::I1, 4, ComputeI1BeamSection},
    {BeamShape::H, 4, ComputeHBeamSection},
    {BeamShape::T, 4, ComputeTBeamSection},
    {BeamShape::T1, 4, ComputeT1BeamSection},
    {BeamShape::T2, 4, ComputeT2BeamSection},
};

// The caller picks the message for a shape that is not in the table. ThrowError must not return,
// as there is no row to give back.
const ShapeRow& RowOf(BeamShape shape, Message ifMissing) {
  for (const ShapeRow& row : kShapes) {
    if (row.shape == shape) return row;
  }
  ThrowError(ifMissing);
}

BeamSection ValuesOf(const QxVmkDataBeamSection& section) {
  // The values are assigned by position, so their order must follow the members of BeamSection.
  BeamSection values = {section.GetArea(),
                        section.GetMomentOfInertiaZZ(),
                        section.GetMomentOfInertiaYY(),
                        section.GetMomentOfInertiaYZ(),
                        section.GetTorsionalConstant(),
                        section.GetNonStructuralMass()};
  values.hasPoints = section.GetStressLocationsDictGroup().Size() > 0;
  for (int key = 0; key < kPointCount; ++key) {
    std::vector<double> point = ValuesAt(section.GetStressLocationsDictGroup(), key);
    // A missing point becomes 0, 0 and a longer one is cut, so that the copy fills exactly its own
    // two places.
    point.resize(2);
    std::ranges::copy(point, values.points.begin() + 2 * key);
  }
  return values;
}

// Moves the stress points by the offset that is then removed: a point at y 3.0 with an offset of
// 0.5 ends at 2.5. The offsets may be cleared only after the loop has used them.
void ConvertToBar(BeamSection& section, BeamEnd& end) {
  for (int key = 0; key < kPointCount; ++key) {
    section.points[2 * key] -= end.yOffset;
    section.points[2 * key + 1] -= end.zOffset;
  }
  end.yOffset = end.zOffset = 0.0;
  // The I12 of a symmetric shape misses zero by a rounding error.
  if (std::abs(section.iyz) > kZeroTolerance * (section.izz + section.iyy)) {
    // The limit grows with the moments of inertia, so the test does not depend on the unit of
    // length. A section with a real I12 gets no shear areas.
    end.yShearArea = end.zShearArea = 0.0;
  }
}

}  // namespace

std::size_t GetBeamSectionFieldCount(BeamShape shape) {
  return RowOf(shape, Message::ShapeWithoutDimensions).dimensionCount + 1;
}

void ComputeBeamSectionProperties(QxVmkDataBeamProperty& beam, BeamShape shape,
                                  std::span<const double> positions, std::span<const double> values,
                                  BeamKind kind, std::span<const StressOutput> outputs) {
  const ShapeRow& row = RowOf(shape, Message::ShapeWithoutCalculator);
  const bool exact = row.endTest == EndTest::Exact;
  const std::size_t count = row.dimensionCount + 1;
  std::vector<std::size_t> order(positions.size());
  std::iota(order.begin(), order.end(), 0);
  // Station 0 stays in front whatever its position, and the others follow by position: 0, 1, 0.5
  // are taken in the order 0, 2, 1. There must be at least one station.
  std::ranges::stable_sort(order.begin() + 1, order.end(), {},
                           [positions](std::size_t i) { return positions[i]; });

  BeamEnd a{};
  std::optional<BeamEnd> endB;
  StressPoints pointsA{};
  for (const std::size_t i : order) {
    // The index is that of the input, not of the sorted order: with 3 fields a station, station 2
    // reads values 6 to 8.
    const std::span<const double> station = values.subspan(i * count, count);
    auto [section, end] = row.compute(station);
    section.nonStructuralMass = station.back();
    // Done before the points of end A are kept, so that stations which repeat them get the
    // converted ones.
    if (kind == BeamKind::Bar) ConvertToBar(section, end);
    // Stations beyond the end of outputs use their own stress points.
    const StressOutput output = i < outputs.size() ? outputs[i] : StressOutput::Own;
    // Station 0 comes first in the order, so its points are known before another station asks for
    // them.
    if (i == 0) pointsA = section.points;
    if (output == StressOutput::AtEndA) section.points = pointsA;
    section.hasPoints = output != StressOutput::None;
    const double x = positions[i];
    AddBeamSectionStation(beam, x, section);
    // Stations between the ends add a section but leave the shear areas and offsets alone. If
    // several match one end, the last of them counts.
    if (exact ? x == 0.0 : x < kZeroTolerance) {
      a = end;
    } else if (exact ? x == 1.0 : std::abs(x - 1.0) < kZeroTolerance) {
      endB = end;
    }
  }
  // Without a station at end B the beam ends as it began: the section of end A is repeated, and b
  // takes its shear areas and offsets.
  if (!endB) CloseBeamSectionStations(beam);
  const BeamEnd b = endB.value_or(a);
  beam.SetYShearAreaGroup({a.yShearArea, b.yShearArea});
  beam.SetZShearAreaGroup({a.zShearArea, b.zShearArea});
  beam.SetYOffsetGroup({a.yOffset, b.yOffset});
  beam.SetZOffsetGroup({a.zOffset, b.zOffset});
}

void AddBeamSectionStation(QxVmkDataBeamProperty& beam, double position,
                           const BeamSection& values) {
  auto* section = QxVmkDataBeamSection::New("default");
  beam.GetGeneralSectionGroup().PushBack(section);
  section->SetArea(values.area);
  section->SetMomentOfInertiaZZ(values.izz);
  section->SetMomentOfInertiaYY(values.iyy);
  section->SetMomentOfInertiaYZ(values.iyz);
  section->SetTorsionalConstant(values.torsion);
  section->SetNonStructuralMass(values.nonStructuralMass);
  // A section without points leaves the dictionary empty, which ValuesOf reads back as hasPoints
  // being false.
  for (int key = 0; values.hasPoints && key < kPointCount; ++key) {
    section->AddStressLocationsDictGroup(key);
    QxVmkGroupDouble point;
    section->GetStressLocationsDictGroup().GetGroup(key, point);
    point.Set({values.points[2 * key], values.points[2 * key + 1]});
  }
  beam.GetSectionPosGroup().PushBack(position);
  beam.SetSectionNum(beam.GetSectionNum() + 1);
}

void CloseBeamSectionStations(QxVmkDataBeamProperty& beam) {
  const auto isEndB = [](double position) { return IsZero(position - 1.0); };
  if (std::ranges::any_of(ToVector(beam.GetSectionPosGroup()), isEndB)) return;
  // Asks for at most one section, so a beam without any gets no end B either. The sections come as
  // copies, so adding to the beam does not disturb the loop.
  for (const BeamSection& endA : GetBeamSections(beam, 1)) AddBeamSectionStation(beam, 1.0, endA);
}

// Stops at the first index without a section, so the result may be shorter than count. A negative
// count gives an empty result; it is raised to 0 before it becomes an unsigned size.
std::vector<BeamSection> GetBeamSections(const QxVmkDataBeamProperty& beam, int count) {
  std::vector<BeamSection> sections;
  // A beam may have half a million stations, which a vector grown one by one would hold twice.
  sections.reserve(std::min<std::size_t>(std::max(count, 0), beam.GetGeneralSectionGroup().Size()));
  for (int i = 0; i < count; ++i) {
    std::optional<BeamSection> section = GetBeamSection(beam, i);
    if (!section) break;
    sections.push_back(*section);
  }
  return sections;
}

std::optional<BeamSection> GetBeamSection(const QxVmkDataBeamProperty& beam, int index) {
  // Null stands both for an index without an object and for an object of another class.
  const auto* section =
      dynamic_cast<QxVmkDataBeamSection*>(beam.GetGeneralSectionGroup().Get(index, nullptr));
  if (!section) return std::nullopt;
  return ValuesOf(*section);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
