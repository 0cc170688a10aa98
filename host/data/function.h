// Tabulated functions of one or more variables.
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK {

// What a variable of a function stands for. The two pairs name whole two-variable functions and
// never stand in an x-type group.
enum class FunctionXType {
  Strain = 0,
  Temperature = 2,
  Time = 3,
  Frequency = 4,
  TemperatureAndStrain = 6,
  HeatTransfer = 7,
  HeatTransferTemperature = 8,
  TemperatureAndHeatTransfer = 9,
  FrequencyList = 12,
  ModalDamping = 214,
};

class QxVmkDataFunction : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataFunction, QxVmkDataObject)
  QX_CATEGORY(category::kFunction)
  QX_WRITE_ONLY(std::string, Name)
  QX_VALUE(int, Number)  // of points
  QX_VALUE(bool, LogXaxis)
  QX_VALUE(bool, LogYaxis)
  QX_VALUE(int, ExtrapolationFlag)
  QX_WRITE_ONLY(int, ZIndenId)
  QX_WRITE_ONLY(int, ZDenId)
  QX_GROUP(QxVmkGroupInt32, XType)
  QX_DICT_GROUP(XData)  // by point, counted from 0: one value per variable
  QX_GROUP(QxVmkGroupDouble, YData)
};

}  // namespace KELVOR::ORBEX::VMK
