// MAT1 and MAT4, and MATT1 and MATT4, which name their tables over temperature.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardMAT1, ReadCardMAT4, ReadCardMATT1, ReadCardMATT4;
KindExporter WriteCardMAT1, WriteCardMAT4, WriteCardMATT1, WriteCardMATT4;

// A MAT4 that holds only a convection coefficient, as WriteCardMAT4 writes a material of that kind.
void WriteConvectionMAT4(int id, double coefficient);

// A MAT4 has a density of its own, but a material holds one for all its cards. Where they differ,
// this keeps the one that the deck's analysis uses, so it runs after the last material card.
void SettleSharedDensities(QxVmkDataObjectSet& model);
void ClearSharedDensities();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
