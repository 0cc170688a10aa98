// GRID and SPOINT.
#pragma once

#include "src/bdf/share/framework/sub_part.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter NodeCardCount("NODE");

CardImporter ReadCardGRID, ReadCardSPOINT;
KindExporter WriteNodes;

// The position is given in the basic system.
void AppendNode(QxVmkDataObjectSet& model, int id, const Vec3& position);

// Only the cards that use a point show whether the model keeps its displacement system, or keeps a
// scalar point at all, so this runs after the last card.
void WarnOfUnkeptNodeData(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
