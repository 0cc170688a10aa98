// The constraints of a constrain set, grid by grid, also where the model gives them by region.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/structural/constraints.h"
#include "host/structural/loads.h"
#include "src/bdf/share/text/field_text.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Some of a grid's components 1 to 6 are the lowest six bits of a mask.
constexpr int FreedomBit(int component) { return 1 << (component - 1); }
int FreedomMask(const DofFlags& flags);
DofFlags FreedomFlags(int mask);

struct HeldGrid {
  int grid;
  int freedoms;  // never none
};

struct MpcTerm {
  int grid;
  int component;
  double coefficient;
};

template <class Entry>
struct ConstraintEntries {
  std::vector<Entry> entries;
  bool complete = true;  // false when something has no card and is missing from the entries
};

ConstraintEntries<HeldGrid> CollectSpcData(const QxVmkDataObjectSet& model,
                                           const QxVmkDataConstrainSet& set);

// One entry for each equation. It has all its terms, and at least one.
ConstraintEntries<std::vector<MpcTerm>> CollectMpcData(const QxVmkDataObjectSet& model,
                                                       const QxVmkDataConstrainSet& set);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
