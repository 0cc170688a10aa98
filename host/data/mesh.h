// Nodes, elements, and regions of them.
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK {

enum class ElementType {
  None = -1,
  ScalarMass = 0,
  GeneralMass = 1,
  Truss = 2,
  Tube = 4,
  Beam = 6,
  Beam3 = 7,
  Gap = 8,
  Spring = 9,
  GroundSpring = 11,
  ViscousDamper = 12,
  KinematicRigid = 14,
  DistributedRigid = 15,
  Bush = 16,
  GroundBush = 17,
  Weld = 18,
  Fastener = 19,
  Tria3 = 20,
  Tria6 = 21,
  Quad4 = 22,
  Quad8 = 23,
  AxisymQuad4 = 24,
  AxisymQuad8 = 25,
  Quad9 = 26,
  Tetra4 = 27,
  Tetra10 = 28,
  Hexa8 = 29,
  Hexa20 = 30,
  Hexa27 = 31,
  Pyramid5 = 32,
  Pyramid13 = 33,
  Pyramid14 = 34,
  Penta6 = 35,
  Penta15 = 36,
  Penta18 = 37,
};

// What the value group of an element set lists.
enum class ElementNodeType { Nodes = 0, Regions = 1 };

enum class RegionType { Nodes = 0, Elements = 1, Faces = 2 };

class QxVmkDataMeshNodeSet : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataMeshNodeSet, QxVmkDataObject)
  QX_CATEGORY(category::kNodeSet)
  QX_HANDLE(QxVmkGroupInt32, Id)
  QX_HANDLE(QxVmkGroupDouble, Value)  // x, y and z of each node in the basic system
  QX_DICT(QxVmkDictInt32Int32, IdIndex)
};

// The elements of one type. The groups run in parallel, the value group with NNodes entries each.
class QxVmkDataMeshElementSet : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataMeshElementSet, QxVmkDataObject)
  QX_CATEGORY(category::kElementSet)
  QX_VALUE(ElementType, Type, ElementType::None)
  QX_VALUE(int, NNodes)
  QX_WRITE_ONLY(ElementNodeType, NodeType)
  QX_HANDLE(QxVmkGroupInt32, Id)
  QX_HANDLE(QxVmkGroupInt32, Property)
  QX_GROUP(QxVmkGroupInt32, Value)
  QX_GROUP(QxVmkGroupInt32, Option)
  QX_DICT(QxVmkDictInt32Int32, IdIndex)
};

class QxVmkDataRegion : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataRegion, QxVmkDataObject)
  QX_CATEGORY(category::kRegion)
  QX_VALUE(RegionType, RegionType)
  QX_WRITE_ONLY(int, NId)  // ids per member: a face is an element id and a face id
  QX_GROUP(QxVmkGroupInt32, Id)
};

}  // namespace KELVOR::ORBEX::VMK
