// A function of the model as plain values, and back.
#pragma once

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

// Throws for an id that a function has: a deck numbers each family of tables on its own, but the
// model has one numbering for all.
void CreateTableFunction(QxVmkDataObjectSet& model, int id, const Table& table);

// Every point has a value for each variable, and at least one; what the function lacks is 0.
Table TableOf(const QxVmkDataFunction& function);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
