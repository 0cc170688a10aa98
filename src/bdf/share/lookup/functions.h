// A function of the model as plain values, and back.
#pragma once

#include <cstddef>
#include <vector>

#include "host/data/function.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

struct TablePoint {
  std::vector<double> x;  // one value per variable
  double y;
};

struct Table {
  std::vector<FunctionXType> xTypes;
  std::vector<TablePoint> points;
  bool logX = false;
  bool logY = false;
  int extrapolation = 0;
};

// The id must be free.
void CreateTableFunction(QxVmkDataObjectSet& model, int id, const Table& table);

// The same without points, which `AppendTablePoint` then adds, so that a table of millions of
// points need not be held twice.
QxVmkDataFunction& CreateTableFunction(QxVmkDataObjectSet& model, int id, const Table& table,
                                       std::size_t pointCount);
void AppendTablePoint(QxVmkDataFunction& function, const std::vector<double>& x, double y);

// Every point has a value for each variable, and at least one; what the function lacks is 0.
Table TableOf(const QxVmkDataFunction& function);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
