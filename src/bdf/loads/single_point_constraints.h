// SPC and SPC1.
#pragma once

#include <optional>
#include <vector>

#include "host/data/fem.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardSPC, ReadCardSPC1;
KindExporter WriteCardsSPC1;

// A G, C and D of an SPC or SPCD.
struct PointValue {
  int point;
  int freedoms;  // a mask
  double value;
};

// None for a card that ends within a triple.
std::optional<std::vector<PointValue>> ReadPointValues(const CardFields& fields);

// False, with a warning, unless it names freedoms of a grid.
bool RequireFreedoms(const QxVmkDataObjectSet& model, const PointValue& given);

// The constraint of a selected set in which its SPC cards are kept.
const QxVmkDataFemDynamic& SinglePointConstrainOf(QxVmkDataObjectSet& model, int spcSet);

// Writes an SPC1 for those of the freedoms that the set has none for yet.
void WriteCardSPC1(int spcSet, int grid, int freedoms);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
