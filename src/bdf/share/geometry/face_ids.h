// The host numbers an element's faces in its own way. A face that the element lacks gives 0.
#pragma once

#include "host/data/mesh.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline bool IsShell(ElementType type) {
  return type >= ElementType::Tria3 && type <= ElementType::Quad9;
}
inline bool IsSolid(ElementType type) {
  return type >= ElementType::Tetra4 && type <= ElementType::Penta18;
}

// Whether a CHBDYE can name a side of such an element.
bool HasSides(ElementType type);

// Between the face numbers of topology.h and the host's. A type without a table gives 0 from
// Nastran, and the face unchanged towards it.
int MapFaceIdFromNastran(ElementType type, int face);
int MapFaceIdToNastran(ElementType type, int hostFace);

// Between the SIDE of a CHBDYE and the host's face. Both throw for an element that is missing or
// has no sides.
int ConvertFaceIdToVmk(const QxVmkDataObjectSet& model, int side, int elementId);
int ConvertFaceIdToNastran(const QxVmkDataObjectSet& model, int hostFace, int elementId);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
