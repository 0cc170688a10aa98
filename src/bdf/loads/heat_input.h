// SLOAD, QVOL and QBDY1, and the boundary elements through which heat loads name faces.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardSLOAD, ReadCardQVOL, ReadCardQBDY1;
KindExporter WriteCardsSLOAD, WriteCardsQVOL, WriteCardsQBDY1;

// A THRU range gives only the boundary elements of the deck.
std::vector<int> ExpandBoundaryList(const QxVmkDataObjectSet& model,
                                    std::span<const std::string_view> fields);

// The faces of boundary elements, as pairs of element id and face id. Warns of one that is missing.
std::vector<int> CollectRegionIds(const QxVmkDataObjectSet& model,
                                  std::span<const int> boundaryIds);

void ResetBoundaryList();

// The regions of the model are not written, so each load on a face gets a new boundary element.
struct BoundaryElement {
  int id;
  int elementId;
  int side;
  int radiationMaterial = 0;
};

BoundaryElement NewBoundaryElement(const QxVmkDataObjectSet& model, int elementId, int hostFace);
void WriteCardCHBDYE(const std::vector<BoundaryElement>& boundaries);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
