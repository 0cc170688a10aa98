// CWELD and CFAST, with PWELD and PFAST.
#pragma once

#include <set>

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCWELD, ReadCardCFAST, ReadCardPWELD, ReadCardPFAST;

KindExporter WriteCardCWELD, WriteCardCFAST, WriteCardPWELD, WriteCardPFAST;

// The properties among whose shells a CWELD PARTPAT or a CFAST PROP looks for its ends.
std::set<int> PatchPropertyIds(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
