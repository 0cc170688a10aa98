// Load sets, the groups in them by load type, and the loads in those.
#pragma once

#include "host/data/fem.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The numbers are fixed one by one and have gaps: 12, 13, 16, 19 to 21 and 25 stand for nothing
// here. Do not renumber them, use them as dense array indexes, or loop from 0 to 27 as if each
// number had a name.
enum class LoadType {
  Gravity = 0,
  Force = 1,
  Moment = 2,
  Displacement = 3,
  RotDisplacement = 4,
  Velocity = 5,
  RotVelocity = 6,
  Acceleration = 7,
  RotAcceleration = 8,
  LineForce = 9,
  LineMoment = 10,
  FacePressure = 11,
  AngularAcceleration = 14,
  AngularVelocity = 15,
  Temperature = 17,
  NodalHeatGeneration = 18,
  FaceHeatFlux = 22,
  FaceConvection = 23,
  FaceRadiation = 24,
  VolumeHeatGeneration = 26,
  Combination = 27,  // never the key of a load group
};

// The groups lie in a dictionary with 32-bit integer keys, and the key is the number of a
// LoadType. Face pressure loads, for example, belong to the group under key 11.
class QxVmkDataLoadSet : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataLoadSet, QxVmkDataObject)
  QX_CATEGORY(category::kLoadSet)
  QX_DICT(QxVmkDictInt32Pointer, LoadGroup)
};

// The group has no field for its load type, so code that is handed a bare group has to be told the
// type or take it from the key in the load set.
class QxVmkDataLoadGroup : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataLoadGroup, QxVmkDataObject)
  QX_GROUP(QxVmkGroupPointer, Load)
};

// The type name of a new load sets its ids per entry; its values per entry are left to the caller.
class StandInLoad : public QxVmkDataObject {
  // The type name and TypeId are separate: the name decides the ids per entry, while TypeId is
  // declared with no value taken from the name, so whoever makes a load has to set it as well.
  QX_OBJECT(StandInLoad, QxVmkDataObject)
  QX_WRITE_ONLY(LoadType, TypeId)
  QX_PART_FROM(QxVmkDataFemDynamic, FemDynamic, NewFemDynamic(GetTypeName()))

  static QxVmkDataFemDynamic* NewFemDynamic(std::string_view typeName);
};

class QxVmkDataLiteLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataLiteLoad, StandInLoad)
};

// Both "ST plane load" and "ST face pressure load" give 2 ids per entry. The C++ class plays no
// part in that choice, only the type name does.
class QxVmkDataPlaneLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataPlaneLoad, StandInLoad)
};

// DofFlag is a group of integers beside the values of the load, and among the load classes only
// this one and the rotational one below have it.
class QxVmkDataNodalDisplacement : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalDisplacement, StandInLoad)
  QX_HANDLE(QxVmkGroupInt32, DofFlag)
};

class QxVmkDataNodalRotDisplacement : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalRotDisplacement, StandInLoad)
  QX_HANDLE(QxVmkGroupInt32, DofFlag)
};

class QxVmkDataNodalTorqueLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalTorqueLoad, StandInLoad)
};

class QxVmkDataGravityLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataGravityLoad, StandInLoad)
};

class QxVmkDataNodalVelocityLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalVelocityLoad, StandInLoad)
};

class QxVmkDataNodalAccelerationLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalAccelerationLoad, StandInLoad)
};

// The id table lists no line load, so the entries of such a load have 1 id.
class QxVmkDataLineDistributeForce : public StandInLoad {
  QX_OBJECT(QxVmkDataLineDistributeForce, StandInLoad)
};

class QxVmkDataTemperatureLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataTemperatureLoad, StandInLoad)
};

class QxVmkDataNodalConvectionLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalConvectionLoad, StandInLoad)
};

// With the type name "TH face convection" each entry has 2 ids; the nodal class above has no name
// in the table and so gets 1.
class QxVmkDataFaceConvectionLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataFaceConvectionLoad, StandInLoad)
};

class QxVmkDataNodalRadiationLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalRadiationLoad, StandInLoad)
};

class QxVmkDataFaceRadiationLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataFaceRadiationLoad, StandInLoad)
};

class QxVmkDataNodalHeatFluxLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalHeatFluxLoad, StandInLoad)
};

class QxVmkDataFaceHeatFluxLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataFaceHeatFluxLoad, StandInLoad)
};

class QxVmkDataNodalHeatGenerationLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataNodalHeatGenerationLoad, StandInLoad)
};

class QxVmkDataFaceHeatGenerationLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataFaceHeatGenerationLoad, StandInLoad)
};

// The id table lists face heat generation but no volume heat generation, so the entries here have
// 1 id.
class QxVmkDataVolumeHeatGenerationLoad : public StandInLoad {
  QX_OBJECT(QxVmkDataVolumeHeatGenerationLoad, StandInLoad)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
