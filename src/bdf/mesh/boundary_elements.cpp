/*
 * Reads the two boundary surface cards into regions of element faces. Each reader finds a host
 * element and the face on it in the model's numbering, then hands both to AddBoundaryFace, which
 * fills the region with the card's id and gives the two radiation ids to the shared sub part
 * context. CHBDYE names its host outright. CHBDYG has it looked up by grids, so the elements need
 * to be registered by then.
 */
#include "src/bdf/mesh/boundary_elements.h"

#include <algorithm>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/face_ids.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The fields that both cards have.
enum { EID = 1, IVIEWF = 4, IVIEWB, RADMIDF, RADMIDB };

constexpr std::size_t kMostGrids = 8;

// A region of faces that already has this id is taken up again, with a warning. One of another
// type is refused before anything changes, since its ids would otherwise be taken for pairs of
// element and face.
void AddBoundaryFace(QxVmkDataObjectSet& model, const CardFields& fields, int elementId,
                     int hostFace) {
  const int id = fields.Int(EID);
  const QxVmkDataRegion* earlier = FindRegionById(model, id);
  if (earlier && earlier->GetRegionType() != RegionType::Faces) {
    ThrowError("the model holds another region with this id; card left out");
  }
  if (earlier || FindElement(model, id)) Warn("another element has this id");
  if (fields.AnyGiven(IVIEWF, 2)) Warn("the radiation views IVIEWF and IVIEWB are left out");

  QxVmkDataRegion& region = FindOrCreateRegion(model, id);
  region.SetRegionType(RegionType::Faces);
  region.SetNId(2);
  AddIdsToRegion(model, id, {elementId, hostFace});
  SubPartContext().AddRadiationSides(id, {fields.Int(RADMIDF), fields.Int(RADMIDB)});
}

// G3 tells a REV line of two grids from one of three: with G3 blank the count is 2, otherwise 3. A
// type not named here gets all eight.
std::size_t GridCountOf(std::string_view type, bool hasThirdGrid) {
  if (type == "REV" || type == "REV1") return hasThirdGrid ? 3 : 2;
  if (type == "AREA3") return 3;
  if (type == "AREA4") return 4;
  return type == "AREA6" ? 6 : kMostGrids;
}

// 0 when the grids are not those of one side.
int HostFaceWithGrids(const QxVmkDataObjectSet& model, int elementId, std::span<const int> grids) {
  const int face = FindElementFaceByNodes(model, grids);
  if (face == 0) return 0;
  const ElementType type = GetElementTypeById(model, elementId);
  // Types numbered below Tetra4 are handled as shells. Both faces of a shell are raised to the
  // same number, so a surface seen from either side gets one side number.
  if (type < ElementType::Tetra4) {
    // Side 1 of a shell is its face, from above or from below; the edges follow.
    return ConvertFaceIdToVmk(model, std::max(face, kShellFace) - 1, elementId);
  }
  // Two grids span only an edge of a solid, never a face, so they count as no match.
  return grids.size() > 2 ? MapFaceIdFromNastran(type, face) : 0;
}

}  // namespace

bool ReadCardCHBDYE(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID2 = 2, SIDE };
  const auto fields = OpenCard(card, RADMIDB + 1);
  if (!fields) return false;
  const int hostFace = ConvertFaceIdToVmk(*model, fields->Int(SIDE), fields->Int(EID2));
  if (hostFace < 1) ThrowError("its element has no such side; card left out");
  AddBoundaryFace(*model, *fields, fields->Int(EID2), hostFace);
  return true;
}

bool ReadCardCHBDYG(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { TYPE = 3, G1 = 9, G2, G3 };
  const auto fields = OpenCard(card, IVIEWB);
  if (!fields) return false;
  const auto given = fields->Ints<kMostGrids>(G1);
  const auto grids = std::span(given).first(GridCountOf(fields->Text(TYPE), fields->Int(G3) != 0));
  const int elementId = FindElementByNodes(grids);
  const int hostFace = HostFaceWithGrids(*model, elementId, grids);
  // The model holds a boundary surface only as the side of an element.
  if (hostFace == 0) {
    ThrowError(
        "its grids are not those of one side of an element, where the model keeps surfaces; "
        "card left out");
  }
  AddBoundaryFace(*model, *fields, elementId, hostFace);
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
