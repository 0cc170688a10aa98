// PARAM cards, which are passed to the handler of their name.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardPARAM;

// Gives the PARAMs that the deck lacks the meaning that a solver would. Runs after the last card.
void ImportParamDefaults(QxVmkDataObjectSet& model);

// The block that follows BEGIN BULK: the PARAM lines, and the NLPARM cards.
void WriteParamCards(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
