/*
 * Reads heat loads on grids, in volumes and on faces into the load sets, and writes them back as
 * cards. Each reader turns its id fields into grids, elements or pairs of element and face, drops
 * those that cannot carry the load, and passes the rest to AddLoadValues. The writers take their
 * entries, with the SID already chosen, from ForEachLoad. A face is named through a boundary
 * element: reading looks it up among the regions, writing makes a new one. The list of boundary
 * ids is built at its first use, so the regions must be in the model by then.
 */
#include "src/bdf/loads/heat_input.h"

#include <algorithm>
#include <optional>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/face_ids.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Empty until the first use. That differs from a list without ids, which a deck without boundary
// elements gives and which is not built again.
std::optional<std::vector<int>> sortedBoundaryIds;

bool IsBoundaryElement(const QxVmkDataRegion* region) {
  return region && region->GetRegionType() == RegionType::Faces;
}

// Masses, springs and rigid elements, which a THRU range may hold, have none.
bool HasVolume(const QxVmkDataObjectSet& model, int elementId) {
  const std::optional<ElementPlace> element = FindElement(model, elementId);
  if (!element) Warn("it names an element that is not in the model");
  return element && HasSides(element->set->GetType());
}

}  // namespace

// Grids and values alternate, and the loop tests for the value's field, so a grid at the end
// without one is not read. With Size() 6, the pairs in fields 2-3 and 4-5 are taken. Each grid is
// added by itself because each has its own displacement system, and a missing grid loses only its
// own pair.
bool ReadCardSLOAD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, G1, F1 };
  const auto fields = OpenCard(card, G1);
  if (!fields) return false;
  for (std::size_t i = 0; F1 + i < fields->Size(); i += 2) {
    const int grid = fields->Int(G1 + i);
    if (!RequireGrid(*model, grid)) continue;
    AddLoadValues(*model, fields->Int(SID),
                  {LoadType::NodalHeatGeneration, DisplacementSystemOf(*model, grid),
                   std::array{grid}, fields->Reals<1>(F1 + i)});
  }
  return true;
}

bool ReadCardQVOL(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, QVOL, CNTRLND, EID1 };
  const auto fields = OpenCard(card, EID1);
  if (!fields) return false;
  Warn(Message::ControlNodeUnused);
  if (fields->AnyGiven(CNTRLND)) Warn("the control node CNTRLND is left out");
  std::vector<int> elements = ExpandIdList(fields->From(EID1), SortedElementIds(*model));
  // Only the elements without a volume go; the others keep the load. If none is left,
  // AddLoadValues returns without making a load.
  std::erase_if(elements, [model](int id) { return !HasVolume(*model, id); });
  AddLoadValues(*model, fields->Int(SID),
                {LoadType::VolumeHeatGeneration, kBasicSystem, elements, fields->Reals<1>(QVOL)});
  return true;
}

bool ReadCardQBDY1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, Q0, EID1 };
  const auto fields = OpenCard(card, EID1);
  if (!fields) return false;
  // A flat list with two numbers for each face, so three faces give six. AddLoadValues cuts it
  // into pairs again by the number of ids that the load takes per entry.
  const std::vector<int> faces =
      CollectRegionIds(*model, ExpandBoundaryList(*model, fields->From(EID1)));
  AddLoadValues(*model, fields->Int(SID),
                {LoadType::FaceHeatFlux, kBasicSystem, faces, fields->Reals<1>(Q0)});
  return true;
}

std::vector<int> ExpandBoundaryList(const QxVmkDataObjectSet& model,
                                    std::span<const std::string_view> fields) {
  if (!sortedBoundaryIds) {
    std::vector<int>& ids = sortedBoundaryIds.emplace();
    for (const auto* region : ObjectsOf<QxVmkDataRegion>(model)) {
      if (IsBoundaryElement(region)) ids.push_back(region->id);
    }
    std::ranges::sort(ids);
  }
  return ExpandIdList(fields, *sortedBoundaryIds);
}

// A region of another type counts as missing, just as an unknown id does, and the rest of the list
// is still used. An id given twice gives its faces twice.
std::vector<int> CollectRegionIds(const QxVmkDataObjectSet& model,
                                  std::span<const int> boundaryIds) {
  std::vector<int> faces;
  for (const int id : boundaryIds) {
    if (IsBoundaryElement(FindRegionById(model, id))) {
      AppendRegionIds(model, id, faces);
    } else {
      Warn(Message::MissingBoundaryElement);
    }
  }
  return faces;
}

void ResetBoundaryList() { sortedBoundaryIds.reset(); }

bool WriteCardsSLOAD(QxVmkDataObjectSet* model) {
  ForEachLoad(*model, LoadType::NodalHeatGeneration, [](const CollectedLoad& load) {
    CardWriter("SLOAD", LoadBannerCount).Int(load.sid).Int(load.id).Real(load.values[0]).End();
  });
  return true;
}

bool WriteCardsQVOL(QxVmkDataObjectSet* model) {
  ForEachLoad(*model, LoadType::VolumeHeatGeneration, [](const CollectedLoad& load) {
    // The 0 stands in the CNTRLND field that ReadCardQVOL checks, so the element id lands in EID1.
    CardWriter("QVOL", LoadBannerCount)
        .Int(load.sid)
        .Real(load.values[0])
        .Int(0)
        .Int(load.id)
        .End();
  });
  return true;
}

// The id of the boundary element must exist before its QBDY1 can name it, so it is made inside the
// visit, and the CHBDYE cards follow together after the loop. Two loads on one face give two
// boundary elements.
bool WriteCardsQBDY1(QxVmkDataObjectSet* model) {
  std::vector<BoundaryElement> boundaries;
  ForEachLoad(*model, LoadType::FaceHeatFlux, [&](const CollectedLoad& load) {
    const int id = boundaries.emplace_back(NewBoundaryElement(*model, load.id, load.face)).id;
    CardWriter("QBDY1", LoadBannerCount).Int(load.sid).Real(load.values[0]).Int(id).End();
  });
  WriteCardCHBDYE(boundaries);
  return true;
}

// Boundary elements take their ids from the counter of the elements, because the deck numbers both
// in one range.
BoundaryElement NewBoundaryElement(const QxVmkDataObjectSet& model, int elementId, int hostFace) {
  return {SubPartContext().NextId(IdKind::Element), elementId,
          ConvertFaceIdToNastran(model, hostFace, elementId)};
}

void WriteCardCHBDYE(const std::vector<BoundaryElement>& boundaries) {
  for (const auto& [id, elementId, side, material] : boundaries) {
    CardWriter("CHBDYE")
        .Int(id)
        .Int(elementId)
        .Int(side)
        .Blank(2)
        .IntOrBlank(material)
        .Blank()
        .End();
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
