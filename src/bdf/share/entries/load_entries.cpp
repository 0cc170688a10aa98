/*
 * Turns the load objects of a load set into LoadEntry values, one for each row of their id and
 * value arrays, and hands them to the caller's visitor. A table says how many ids and values a row
 * of each load type needs and what it acts on. CollectLoadFemData picks the group and the table
 * row, CollectLoad walks the rows of each load, and HasPlace rejects rows whose element or face
 * cannot carry the load. A rejected row or a surplus value does not stop the walk; it only turns
 * the result to false.
 */
#include "src/bdf/share/entries/load_entries.h"

#include <algorithm>

#include "src/bdf/share/entries/constraint_entries.h"
#include "src/bdf/share/geometry/face_ids.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum LoadType;

// The order counts: IdCount compares with Face, so places named by a single id stand before it and
// those that also need a face number do not.
enum class Place { Everywhere, Grid, Element, Face, Side };

// What the cards of a load type take from an entry.
struct EntryLayout {
  // Everywhere takes no id, Grid and Element take one, and Face and Side take two: the element and
  // then its face.
  std::size_t IdCount() const {
    return place == Place::Everywhere ? 0 : place < Place::Face ? 1 : 2;
  }

  LoadType type;
  Place place;
  // At most 6, since CollectEntryValues writes this many numbers into the six-number arrays of
  // LoadEntry, and at least 1, since CollectLoad divides by a stride that it has checked against
  // this.
  std::size_t valueCount;
};

// CollectLoadFemData passes over a type without a row here and reports it as complete.
constexpr EntryLayout kLayouts[] = {
    {Gravity, Place::Everywhere, 3},
    {Force, Place::Grid, 3},
    {Moment, Place::Grid, 3},
    {Displacement, Place::Grid, 3},
    {RotDisplacement, Place::Grid, 3},
    {Velocity, Place::Grid, 3},
    {RotVelocity, Place::Grid, 3},
    {Acceleration, Place::Grid, 3},
    {RotAcceleration, Place::Grid, 3},
    {LineForce, Place::Element, 6},
    {LineMoment, Place::Element, 6},
    {FacePressure, Place::Face, 3},
    {AngularAcceleration, Place::Grid, 3},
    {AngularVelocity, Place::Grid, 3},
    {Temperature, Place::Grid, 1},
    {NodalHeatGeneration, Place::Grid, 1},
    {FaceHeatFlux, Place::Side, 1},
    {FaceConvection, Place::Side, 2},
    {FaceRadiation, Place::Side, 4},
    {VolumeHeatGeneration, Place::Element, 1},
};

// Grid ids are not looked up here. An element must exist, and for Face and Side its type must also
// take the load: a shell accepts whatever face number the entry has, while a solid needs one that
// maps to a positive number.
bool HasPlace(const QxVmkDataObjectSet& model, Place place, const LoadEntry& entry) {
  if (place == Place::Everywhere || place == Place::Grid) return true;
  const std::optional<ElementPlace> element = FindElement(model, entry.id);
  if (!element || place == Place::Element) return element.has_value();
  const ElementType type = element->set->GetType();
  if (place == Place::Face) {
    return IsShell(type) || (IsSolid(type) && MapFaceIdToNastran(type, entry.face) > 0);
  }
  return HasSides(type) && ConvertFaceIdToNastran(model, entry.face, entry.id) > 0;
}

// A component is held when its flag is set or its value is not zero. A displacement with values
// 0.5, 0, 0 and flags 0, 1, 0 holds components 1 and 2; the same row of a rotation holds 4 and 5.
int HeldFreedoms(LoadType type, const LoadEntry& entry, const std::array<int, 3>& flags) {
  int held = 0;
  for (int i = 0; i < std::ssize(flags); ++i) {
    if (flags[i] != 0 || !IsZero(entry.values[i])) held |= FreedomBit(FirstComponentOf(type) + i);
  }
  return held;
}

// Only a pressure whose load has no systems at all falls back to the element's own system; as soon
// as the group has entries, the row's own id counts.
int SystemOfEntry(const QxVmkDataFemDynamic& dynamic, LoadType type, std::size_t row) {
  const QxVmkGroupInt32 systems = dynamic.GetCoordinateSystemGroup();
  return systems.Size() == 0 && type == FacePressure ? kElementSystem : IdOfEntry(systems, row);
}

// False when values are left over that no card takes.
bool CollectEntryValues(const QxVmkDataFem& fem, std::size_t row, std::size_t count, bool hasPhases,
                        LoadEntry& entry) {
  // The stride may be larger than count. With count 3 and stride 6, a load with phases has
  // magnitudes at 0 to 2 and phases at 3 to 5; without phases, the numbers at 3 to 5 are surplus
  // and must be zero.
  const std::size_t stride = fem.GetNValues();
  const auto value = [&](std::size_t i) {
    return fem.GetValueDoubleGroup().Get(row * stride + i, 0.0);
  };
  // The phases follow the magnitudes.
  const std::size_t magnitudes = hasPhases && stride >= 2 * count ? stride / 2 : stride;
  for (std::size_t i = 0; i < count; ++i) {
    entry.values[i] = value(i);
    if (magnitudes < stride) entry.phases[i] = value(magnitudes + i);
  }
  // By now the entry is filled, so the caller can still write it when surplus values make this
  // return false.
  for (std::size_t i = count; i < magnitudes; ++i) {
    if (!IsZero(value(i))) return false;
  }
  return true;
}

bool CollectLoad(const QxVmkDataObjectSet& model, const QxVmkDataObject* load,
                 const EntryLayout& layout, LoadDomain domain,
                 const std::function<void(const LoadEntry&)>& visit) {
  const QxVmkDataFemDynamic* dynamic = GetLoadFemDynamic(load);
  const QxVmkDataFem* fem = dynamic ? dynamic->GetFem() : nullptr;
  // These checks also protect the divisions below: every layout takes at least one value, so the
  // value stride is not zero, and neither is the id stride wherever ids are used.
  if (!fem || fem->GetApplyType() != ApplyType::Entities ||
      std::cmp_less(fem->GetNIds(), layout.IdCount()) ||
      std::cmp_less(fem->GetNValues(), layout.valueCount)) {
    return false;
  }
  const QxVmkGroupInt32 ids = fem->GetIdGroup();
  const std::optional<QxVmkGroupInt32> flags = DofFlagsOf(load);
  const std::size_t idStride = fem->GetNIds();
  // A load that does not depend on the time domain brings phases even when the step itself is not
  // over frequency.
  const bool hasPhases = domain == LoadDomain::Frequency || dynamic->GetDomainDependent() == 0;
  const std::size_t valueCount = fem->GetValueDoubleGroup().Size();
  std::size_t count = valueCount / fem->GetNValues();
  // A last entry with too few values has no card.
  bool complete = valueCount % fem->GetNValues() == 0;
  // Ids and values may disagree on the number of rows. With ids for 5 rows and values for 4, the
  // first 4 are visited and the result is false. The first condition keeps a load without ids from
  // dividing by its id stride.
  if (layout.IdCount() > 0 && ids.Size() / idStride != count) {
    count = std::min(count, ids.Size() / idStride);
    complete = false;
  }
  for (std::size_t row = 0; row < count; ++row) {
    LoadEntry entry{.id = layout.IdCount() > 0 ? ids.Get(row * idStride, 0) : 0,
                    .face = layout.IdCount() == 2 ? ids.Get(row * idStride + 1, 0) : 0,
                    .system = SystemOfEntry(*dynamic, layout.type, row),
                    .magnitudeFunction = IdOfEntry(dynamic->GetMagnitudeFunctionGroup(), row),
                    .phaseFunction = IdOfEntry(dynamic->GetPhaseFunctionGroup(), row),
                    .timeDomain = dynamic->GetDomainDependent() != 0};
    // The &= evaluates its right side even when complete is already false, which matters because
    // that call fills the entry.
    complete &= CollectEntryValues(*fem, row, layout.valueCount, hasPhases, entry);
    // Flags come three to a row. A motion without flags holds just the components that have a
    // value.
    if (IsMotion(layout.type)) {
      entry.heldFreedoms = HeldFreedoms(layout.type, entry,
                                        flags ? ToArray<3>(*flags, 3 * row) : std::array<int, 3>{});
    }
    // Losing a row that has no place makes the result false, but a zero row is dropped silently
    // because it loads nothing. A zero motion with held freedoms still passes, as it fixes the
    // grid.
    if (!HasPlace(model, layout.place, entry)) {
      complete = false;
    } else if (entry.HasValue() || entry.heldFreedoms != 0 || KeepsZero(layout.type)) {
      visit(entry);
    }
  }
  return complete;
}

}  // namespace

// Only the magnitudes count; a phase without a magnitude is no load.
bool LoadEntry::HasValue() const { return !std::ranges::all_of(values, IsZero); }

bool CollectLoadFemData(const QxVmkDataObjectSet& model, const QxVmkDataLoadSet& set, LoadType type,
                        LoadDomain domain, const std::function<void(const LoadEntry&)>& visit) {
  const QxVmkDataLoadGroup* group = GetLoadGroupOfType(set, type);
  const auto* layout = std::ranges::find(kLayouts, type, &EntryLayout::type);
  if (!group || layout == std::end(kLayouts)) return true;
  bool complete = true;
  // A load that is incomplete does not keep the ones after it from being visited.
  for (const QxVmkDataObject* load : GetGroupObjects(group->GetLoadGroup())) {
    complete &= CollectLoad(model, load, *layout, domain, visit);
  }
  return complete;
}

QxVmkDataLoadGroup* GetLoadGroupOfType(const QxVmkDataLoadSet& set, LoadType type) {
  return dynamic_cast<QxVmkDataLoadGroup*>(set.GetLoadGroupDict().GetValue(Key(type), nullptr));
}

std::optional<QxVmkGroupInt32> DofFlagsOf(const QxVmkDataObject* load) {
  if (const auto* moved = dynamic_cast<const QxVmkDataNodalDisplacement*>(load)) {
    return moved->GetDofFlagGroup();
  }
  const auto* turned = dynamic_cast<const QxVmkDataNodalRotDisplacement*>(load);
  return turned ? std::optional(turned->GetDofFlagGroup()) : std::nullopt;
}

bool ActsOnGrids(LoadType type) {
  const auto* layout = std::ranges::find(kLayouts, type, &EntryLayout::type);
  return layout != std::end(kLayouts) && layout->place == Place::Grid;
}

// Relies on the LoadType enumerators from Displacement to RotAcceleration being all motions and
// nothing else.
bool IsMotion(LoadType type) { return type >= Displacement && type <= RotAcceleration; }

// Meaningful only for types that pass IsMotion, since every type but the three translations gives
// 4.
int FirstComponentOf(LoadType motion) {
  return motion == Displacement || motion == Velocity || motion == Acceleration ? 1 : 4;
}

bool KeepsZero(LoadType type) {
  return type == Temperature || type == FaceConvection || type == FaceRadiation;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
