// SPCADD and MPCADD: which of the selected sets a constraint card belongs to.
#pragma once

#include <vector>

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardSPCADD, ReadCardMPCADD;

// A union cannot list another, so their ids are noted before any is read.
void NoteSpcAddId(const QxVmkTransBaseObj& card);
void NoteMpcAddId(const QxVmkTransBaseObj& card);

// The set itself and the unions that list it, as far as a subcase selects them. They warn, once for
// each set, when that leaves none. The unions are read before their members.
const std::vector<int>& ExpandSpcAddSet(QxVmkDataObjectSet& model, int setId);
const std::vector<int>& ExpandMpcAddSet(QxVmkDataObjectSet& model, int setId);

void ResetSetUnions();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
