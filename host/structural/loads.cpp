/*
 * Chooses how many ids per entry a new load's data has, going by the load's type name, and holds
 * the QX_DEFINE_OBJECT line of each class in loads.h.
 */
#include "host/structural/loads.h"

#include <map>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// StandInLoad calls this with its own type name to make its FemDynamic part. "TH face convection"
// ends in StandInNewFemDynamic(2, 0); a name outside the table ends in StandInNewFemDynamic(1, 0).
QxVmkDataFemDynamic* StandInLoad::NewFemDynamic(std::string_view typeName) {
  // The host sets the ids per entry by the type name; the values per entry are the plug-in's to
  // set, so a new load has none.
  static const std::map<std::string_view, int> kIdCounts = {
      {"ST plane load", 2},     {"ST face pressure load", 2}, {"TH face convection", 2},
      {"TH face radiation", 2}, {"TH face heat flux", 2},     {"TH face heat generation", 2},
  };
  // The match is exact in case and spacing, and a miss is not reported: "TH Face Convection" would
  // quietly get 1 id per entry.
  const auto found = kIdCounts.find(typeName);
  return StandInNewFemDynamic(found == kIdCounts.end() ? 1 : found->second, 0);
}

// These lines follow the order of the classes in the header, which makes a class without its line
// easy to spot.
QX_DEFINE_OBJECT(QxVmkDataLoadSet)
QX_DEFINE_OBJECT(QxVmkDataLoadGroup)
QX_DEFINE_OBJECT(StandInLoad)
QX_DEFINE_OBJECT(QxVmkDataLiteLoad)
QX_DEFINE_OBJECT(QxVmkDataPlaneLoad)
QX_DEFINE_OBJECT(QxVmkDataNodalDisplacement)
QX_DEFINE_OBJECT(QxVmkDataNodalRotDisplacement)
QX_DEFINE_OBJECT(QxVmkDataNodalTorqueLoad)
QX_DEFINE_OBJECT(QxVmkDataGravityLoad)
QX_DEFINE_OBJECT(QxVmkDataNodalVelocityLoad)
QX_DEFINE_OBJECT(QxVmkDataNodalAccelerationLoad)
QX_DEFINE_OBJECT(QxVmkDataLineDistributeForce)
QX_DEFINE_OBJECT(QxVmkDataTemperatureLoad)
QX_DEFINE_OBJECT(QxVmkDataNodalConvectionLoad)
QX_DEFINE_OBJECT(QxVmkDataFaceConvectionLoad)
QX_DEFINE_OBJECT(QxVmkDataNodalRadiationLoad)
QX_DEFINE_OBJECT(QxVmkDataFaceRadiationLoad)
QX_DEFINE_OBJECT(QxVmkDataNodalHeatFluxLoad)
QX_DEFINE_OBJECT(QxVmkDataFaceHeatFluxLoad)
QX_DEFINE_OBJECT(QxVmkDataNodalHeatGenerationLoad)
QX_DEFINE_OBJECT(QxVmkDataFaceHeatGenerationLoad)
QX_DEFINE_OBJECT(QxVmkDataVolumeHeatGenerationLoad)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
