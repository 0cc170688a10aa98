#include "host/structural/loads.h"

#include <map>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkDataFemDynamic* StandInLoad::NewFemDynamic(std::string_view typeName) {
  struct Entry {
    int ids = 1;
    int values = 3;
  };
  static const std::map<std::string_view, Entry> kEntries = {
      {"ST lite load", {1, 6}},
      {"ST plane load", {2, 3}},
      {"ST face pressure load", {2, 3}},
      {"ST line distribute force", {1, 6}},
      {"TH temperature load", {1, 1}},
      {"TH nodal convection", {1, 1}},
      {"TH face convection", {2, 2}},
      {"TH nodal radiation", {1, 1}},
      {"TH face radiation", {2, 4}},
      {"TH nodal heat flux", {1, 1}},
      {"TH face heat flux", {2, 1}},
      {"TH nodal heat generation", {1, 1}},
      {"TH face heat generation", {2, 1}},
      {"TH volume heat generation", {1, 1}},
  };
  const auto found = kEntries.find(typeName);
  const Entry entry = found == kEntries.end() ? Entry() : found->second;
  return StandInNewFemDynamic(entry.ids, entry.values);
}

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
