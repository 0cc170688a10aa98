// Convection (CONV, PCONV) and radiation (RADBC, RADM). No subcase selects these cards: they act in
// those whose SPC set gives their ambient point a temperature.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "host/structural/analysis.h"
#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCONV, ReadCardPCONV, ReadCardRADM, ReadCardRADBC;
KindExporter WriteCardsCONV, WriteCardsRADBC;

// What a step's ambient temperature is the deck does not say; the point read last gave it, and
// the written deck, whose points come in another order, gave another. Where the step has
// convection or radiation, it is the ambient that most of them have, the lowest of those that
// tie, which does not depend on the order of the cards; so the point that carries it is one that
// they use. None for a step without them.
std::optional<double> AmbientOfExchanges(const QxVmkDataObjectSet& model,
                                         const QxVmkDataAnalysisStep& step);

// After the last card: each step with convection or radiation takes that ambient.
void SetAmbientTemperaturesFromExchanges(QxVmkDataObjectSet& model);

// Before the material cards: ids for the coefficients of convection that no material has, which
// the convection's cards then name.
std::vector<std::pair<int, double>> MakeConvectionMaterials(const QxVmkDataObjectSet& model);

void WarnOfConvectionWithoutProperty();
// A RADM that no kept RADBC uses is not written.
void WarnOfUnusedRadiationMaterials();
void ResetHeatExchange();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
