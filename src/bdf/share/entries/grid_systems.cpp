/*
 * Works out one displacement system for each grid by going through the model once, when the object
 * is built. Elements come first, then enforced motions, then constraints, and all of them end in
 * Record, which settles conflicts. The order matters, since a later certain system replaces an
 * earlier one. Grids that nothing mentions are not stored, and the lookup answers with the basic
 * system for them.
 */
#include "src/bdf/share/entries/grid_systems.h"

#include <cstddef>
#include <set>
#include <vector>

#include "src/bdf/share/entries/load_entries.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/steps/steps.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Model = const QxVmkDataObjectSet;
using Systems = GridSystems;

// An option holds one system for several grids: it is that of the first, and a guess for the rest.
void RecordShared(Systems& systems, const std::vector<int>& grids, int system) {
  for (std::size_t i = 0; i < grids.size(); ++i) systems.Record(grids[i], system, i == 0);
}

// The kind of option decides what the two numbers are: grids for springs, regions for rigid
// elements. An option that is null or of another kind matches no cast and records nothing.
void RecordElement(Model& model, Systems& systems, const QxVmkDataObject* option, int first,
                   int second) {
  if (const auto* spring = dynamic_cast<const QxVmkDataElementSprDmpOption*>(option)) {
    RecordShared(systems, {first, second}, spring->GetRefCoordinateSystem());
  } else if (const auto* ground = dynamic_cast<const QxVmkDataElementGroundSpringOption*>(option)) {
    RecordShared(systems, {first}, ground->GetRefCoordinateSystem());
  } else if (const auto* rigid = dynamic_cast<const QxVmkDataElementKREOption*>(option)) {
    RecordShared(systems, GetRegionIds(model, first), rigid->GetIndependentRefCSys());
    RecordShared(systems, GetRegionIds(model, second), rigid->GetDependentRefCSys());
  } else if (const auto* spreader = dynamic_cast<const QxVmkDataElementDREOption*>(option)) {
    // Here the dependent region comes first, the reverse of the branch above.
    RecordShared(systems, GetRegionIds(model, first), spreader->GetDependentRefCSys());
    RecordShared(systems, GetRegionIds(model, second), spreader->GetIndependentRefCSys());
  }
}

void RecordElements(Model& model, Systems& systems) {
  using enum ElementType;
  for (const auto* set : ObjectsOf<QxVmkDataMeshElementSet>(model)) {
    const ElementType type = set->GetType();
    if (type != Spring && type != GroundSpring && type != KinematicRigid &&
        type != DistributedRigid) {
      continue;
    }
    // Ground springs have one value to a row and the others two, so row 3 starts at 3 or at 6. The
    // second number read for a ground spring is not its own, and RecordElement leaves it unused.
    const std::size_t stride = type == GroundSpring ? 1 : 2;
    for (std::size_t row = 0; row < set->GetIdGroup().Size(); ++row) {
      const std::optional<int> option = OptionIdOf(*set, row);
      if (!option) break;
      const auto [first, second] = ToArray<2>(set->GetValueGroup(), stride * row);
      RecordElement(model, systems, FindObjectById(model, category::kElementOption, *option), first,
                    second);
    }
  }
}

// Each entry has its own system, so all its grids are recorded as certain, even those of a region.
// Without any systems nothing is recorded, which leaves what other sources gave untouched.
void RecordEntries(Model& model, Systems& systems, const QxVmkDataFemDynamic* dynamic,
                   bool onlyWithFunction = false) {
  const QxVmkDataFem* fem = dynamic ? dynamic->GetFem() : nullptr;
  if (!fem || dynamic->GetCoordinateSystemGroup().Size() == 0) return;
  const QxVmkGroupInt32 ids = fem->GetIdGroup();
  for (std::size_t entry = 0; entry < ids.Size(); ++entry) {
    // Tested entry by entry, as one load may mix entries with and without a function.
    if (onlyWithFunction && IdOfEntry(dynamic->GetMagnitudeFunctionGroup(), entry) == 0) continue;
    const int system = IdOfEntry(dynamic->GetCoordinateSystemGroup(), entry);
    if (fem->GetApplyType() == ApplyType::Entities) {
      systems.Record(ids.Get(entry, 0), system, true);
    } else {
      for (const int grid : GetRegionIds(model, ids.Get(entry, 0))) {
        systems.Record(grid, system, true);
      }
    }
  }
}

void RecordEnforcedMotion(Model& model, Systems& systems) {
  using enum LoadType;
  // Load sets used by at least one step that is not static. A set shared with a static step counts
  // as dynamic, so its accelerations are recorded even without a function.
  std::set<int> dynamicSets;
  for (const auto& [place, step] : AllSteps(model)) {
    if (LoadDomainOf(StepTypeOf(*step)) != LoadDomain::Static) {
      dynamicSets.insert(step->GetLoadSet());
    }
  }
  for (const auto* set : ObjectsOf<QxVmkDataLoadSet>(model)) {
    for (const LoadType type :
         {Displacement, RotDisplacement, Velocity, RotVelocity, Acceleration, RotAcceleration}) {
      const QxVmkDataLoadGroup* group = GetLoadGroupOfType(*set, type);
      if (!group) continue;
      for (const QxVmkDataObject* load : GetGroupObjects(group->GetLoadGroup())) {
        // A static acceleration without a function is an ACCEL1, whose system is the card's own.
        RecordEntries(model, systems, GetLoadFemDynamic(load),
                      type == Acceleration && !dynamicSets.contains(set->id));
      }
    }
  }
}

void RecordConstraints(Model& model, Systems& systems) {
  for (const auto* set : ObjectsOf<QxVmkDataConstrainSet>(model)) {
    for (const auto* spc : GroupToVector<QxVmkDataSinglePointConstrain>(set->GetConstrainGroup())) {
      RecordEntries(model, systems, spc->GetFemDynamic());
    }
    for (const auto* mpc : GroupToVector<QxVmkDataMultiPointConstrain>(set->GetConstrainGroup())) {
      RecordEntries(model, systems, mpc->GetFemDynamic());
    }
  }
}

}  // namespace

GridSystems::GridSystems(const QxVmkDataObjectSet& model) {
  RecordElements(model, *this);
  RecordEnforcedMotion(model, *this);
  RecordConstraints(model, *this);
}

int GridSystems::Of(int gridId) const {
  const auto found = systems_.find(gridId);
  return found == systems_.end() ? kBasicSystem : found->second.system;
}

// A guess is stored only for a grid that has nothing yet; a certain system always is. Say a grid
// gets a guess of 3, then a certain 5, then a certain 7: the 5 replaces the guess without dispute,
// the 7 replaces the 5 and marks the grid as disputed. A further guess changes nothing.
void GridSystems::Record(int gridId, int system, bool certain) {
  const auto [found, added] = systems_.try_emplace(gridId, Recorded{system, certain});
  if (added || !certain) return;
  Recorded& recorded = found->second;
  // Compared before the overwriting below, which would hide the difference. A grid once disputed
  // stays so, even if later records agree.
  if (recorded.certain && recorded.system != system) disputed_.insert(gridId);
  recorded = {system, true};
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
