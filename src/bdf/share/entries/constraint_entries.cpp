/*
 * Expands the constraints of a set into entries for single grids, with regions replaced by the
 * nodes they list. Both collectors first gather the members of a constraint, each with the row it
 * came from, and then use that row to find its freedoms or its term. They treat gaps differently:
 * a single-point constraint keeps the grids that were found, while an equation is taken whole or
 * left out.
 */
#include "src/bdf/share/entries/constraint_entries.h"

#include "src/bdf/share/entries/load_entries.h"
#include "src/bdf/share/lookup/lookup.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct Member {
  int grid;
  std::size_t row;  // of the entry that names the grid or its region
};

// Leaves out, and reports by false, a region that is missing or does not list nodes.
bool CollectConstraintRegionMembers(const QxVmkDataObjectSet& model, const QxVmkDataFem& fem,
                                    std::vector<Member>& members) {
  // One bad region only clears this flag; the rows after it are still gathered.
  bool complete = true;
  const QxVmkGroupInt32 ids = fem.GetIdGroup();
  for (std::size_t row = 0; row < ids.Size(); ++row) {
    if (fem.GetApplyType() == ApplyType::Entities) {
      members.push_back({ids.Get(row, 0), row});
      continue;
    }
    const QxVmkDataRegion* region = FindRegionById(model, ids.Get(row, 0));
    if (region && region->GetRegionType() == RegionType::Nodes) {
      for (const int grid : ToVector(region->GetIdGroup())) members.push_back({grid, row});
    } else {
      complete = false;
    }
  }
  return complete;
}

const QxVmkDataFem* FemOf(const QxVmkDataFemDynamic* dynamic) {
  return dynamic ? dynamic->GetFem() : nullptr;
}

}  // namespace

// Flag i stands for component i + 1, so flags 1, 0, 1, 0, 0, 0 give 1 + 4 = 5.
int FreedomMask(const DofFlags& flags) {
  int mask = 0;
  for (int i = 0; i < std::ssize(flags); ++i) mask |= flags[i] != 0 ? FreedomBit(i + 1) : 0;
  return mask;
}

// The inverse of FreedomMask, except that any nonzero flag comes back as 1.
DofFlags FreedomFlags(int mask) {
  DofFlags flags;
  for (int i = 0; i < std::ssize(flags); ++i) flags[i] = (mask & FreedomBit(i + 1)) != 0;
  return flags;
}

ConstraintEntries<HeldGrid> CollectSpcData(const QxVmkDataObjectSet& model,
                                           const QxVmkDataConstrainSet& set) {
  constexpr std::size_t kFlags = DofFlags().size();
  ConstraintEntries<HeldGrid> found;
  for (const auto* spc : GroupToVector<QxVmkDataSinglePointConstrain>(set.GetConstrainGroup())) {
    const QxVmkDataFem* fem = FemOf(spc->GetFemDynamic());
    std::vector<Member> members;
    // The right side is evaluated even when an earlier constraint was incomplete. Without a fem
    // the members stay empty, so the loop below never touches the null pointer.
    found.complete &= fem && CollectConstraintRegionMembers(model, *fem, members) &&
                      fem->GetValueInt32Group().Size() == kFlags * fem->GetIdGroup().Size();
    for (const auto [grid, row] : members) {
      // The flags lie row after row: with six to a row, those of row 2 start at 12.
      const int freedoms = FreedomMask(ToArray<kFlags>(fem->GetValueInt32Group(), kFlags * row));
      if (freedoms != 0) found.entries.push_back({grid, freedoms});
    }
  }
  return found;
}

ConstraintEntries<std::vector<MpcTerm>> CollectMpcData(const QxVmkDataObjectSet& model,
                                                       const QxVmkDataConstrainSet& set) {
  ConstraintEntries<std::vector<MpcTerm>> found;
  for (const auto* mpc : GroupToVector<QxVmkDataMultiPointConstrain>(set.GetConstrainGroup())) {
    const QxVmkDataFem* fem = FemOf(mpc->GetFemDynamic());
    const QxVmkGroupInt32 components = mpc->GetDegreeOfFreedomGroup();
    std::vector<Member> members;
    // An equation short of a term would be a different equation, so a single gap drops it all.
    if (!fem || !CollectConstraintRegionMembers(model, *fem, members) || members.empty() ||
        components.Size() != fem->GetIdGroup().Size() ||
        components.Size() != fem->GetValueDoubleGroup().Size()) {
      found.complete = false;
      continue;
    }
    std::vector<MpcTerm>& terms = found.entries.emplace_back();
    for (const auto [grid, row] : members) {
      // Nodes of one region share its row, so a region of three gives three terms with equal
      // component and coefficient.
      terms.push_back({grid, components.Get(row, 0), fem->GetValueDoubleGroup().Get(row, 0.0)});
    }
  }
  return found;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
