// Load sets, the groups in them by load type, and the loads in those.
#pragma once

#include "host/data/fem.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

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

class QxVmkDataLoadSet : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataLoadSet, QxVmkDataObject)
  QX_CATEGORY(category::kLoadSet)
  QX_DICT(QxVmkDictInt32Pointer, LoadGroup)
};

class QxVmkDataLoadGroup : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataLoadGroup, QxVmkDataObject)
  QX_GROUP(QxVmkGroupPointer, Load)
};

// The type name of a new load sets its ids and values per entry.
class QxVmkDataLoad : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataLoad, QxVmkDataObject)
  QX_VALUE(LoadType, TypeId)
  QX_LINK(QxVmkDataFemDynamic, FemDynamic, NewFemDynamic(GetTypeName()))

  static QxVmkDataFemDynamic* NewFemDynamic(std::string_view typeName);
};

class QxVmkDataLiteLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataLiteLoad, QxVmkDataLoad)
};

class QxVmkDataPlaneLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataPlaneLoad, QxVmkDataLoad)
};

class QxVmkDataNodalDisplacement : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalDisplacement, QxVmkDataLoad)
  QX_GROUP(QxVmkGroupInt32, DofFlag)
};

class QxVmkDataNodalRotDisplacement : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalRotDisplacement, QxVmkDataLoad)
  QX_GROUP(QxVmkGroupInt32, DofFlag)
};

class QxVmkDataNodalTorqueLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalTorqueLoad, QxVmkDataLoad)
};

class QxVmkDataGravityLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataGravityLoad, QxVmkDataLoad)
};

class QxVmkDataNodalVelocityLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalVelocityLoad, QxVmkDataLoad)
};

class QxVmkDataNodalAccelerationLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalAccelerationLoad, QxVmkDataLoad)
};

class QxVmkDataLineDistributeForce : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataLineDistributeForce, QxVmkDataLoad)
};

class QxVmkDataTemperatureLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataTemperatureLoad, QxVmkDataLoad)
};

class QxVmkDataNodalConvectionLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalConvectionLoad, QxVmkDataLoad)
};

class QxVmkDataFaceConvectionLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataFaceConvectionLoad, QxVmkDataLoad)
};

class QxVmkDataNodalRadiationLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalRadiationLoad, QxVmkDataLoad)
};

class QxVmkDataFaceRadiationLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataFaceRadiationLoad, QxVmkDataLoad)
};

class QxVmkDataNodalHeatFluxLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalHeatFluxLoad, QxVmkDataLoad)
};

class QxVmkDataFaceHeatFluxLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataFaceHeatFluxLoad, QxVmkDataLoad)
};

class QxVmkDataNodalHeatGenerationLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataNodalHeatGenerationLoad, QxVmkDataLoad)
};

class QxVmkDataFaceHeatGenerationLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataFaceHeatGenerationLoad, QxVmkDataLoad)
};

class QxVmkDataVolumeHeatGenerationLoad : public QxVmkDataLoad {
  QX_OBJECT(QxVmkDataVolumeHeatGenerationLoad, QxVmkDataLoad)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
