// CORD2R, CORD2C and CORD2S.
#pragma once

#include <vector>

#include "src/bdf/share/framework/sub_part.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter CoordinateSystemBannerCount("COORDINATE SYSTEM");

// A card whose reference system is not there yet waits for it.
bool ReadCardCORD2(CsysKind kind, QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card);

// After the last card: the reference of those that still wait is missing, or leads in a circle.
void ReportWaitingSystems();
void ClearWaitingSystems();

// In the host's order, each id once.
std::vector<int> GetCoordinateSystemIdsByKind(const QxVmkDataObjectSet& model, CsysKind kind);
bool WriteCardCORD2(QxVmkDataObjectSet* model, CsysKind kind);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
