// Convection (CONV, PCONV) and radiation (RADBC, RADM). No subcase selects these cards: they act in
// those whose SPC set gives their ambient point a temperature.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCONV, ReadCardPCONV, ReadCardRADM, ReadCardRADBC;
KindExporter WriteCardsCONV, WriteCardsRADBC;

// After the last card: a step takes the ambient temperature that most of its convection and
// radiation have.
void SetAmbientTemperaturesFromExchanges(QxVmkDataObjectSet& model);

void WarnOfConvectionWithoutProperty();
// A RADM that no kept RADBC uses is not written.
void WarnOfUnusedRadiationMaterials();
void ResetHeatExchange();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
