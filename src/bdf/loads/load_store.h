// Putting the values of load cards into the load sets of the model.
#pragma once

#include <span>

#include "src/bdf/loads/load_targets.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// What one card gives: the same values on each of its grids, elements or faces.
struct LoadValues {
  LoadType type;
  int system;
  std::span<const int> ids;  // a face is an element id and a face id
  std::span<const double> values;
};

// Whether a load of this size counts as zero. One that is not quite zero is reported.
bool LoadVanishes(double size);

// Scaled and excited as the target says. Values that are all zero are passed over, unless a zero
// means something for the load type.
void AddLoadValues(QxVmkDataObjectSet& model, const QxLoadTarget& target, const LoadValues& given);

// Into every load set that the SID of a load card reaches.
void AddLoadValues(QxVmkDataObjectSet& model, int sid, const LoadValues& given);

// Into the load sets of the steps that select the set under the keyword.
void MergeLoadValues(QxVmkDataObjectSet& model, CaseKeyword keyword, int setId,
                     const LoadValues& given);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
