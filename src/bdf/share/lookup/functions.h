// A function of the model as plain values, and back.
#pragma once

#include <boost/container/static_vector.hpp>
#include <cstddef>
#include <span>
#include <vector>

#include "host/data/function.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// No table card has more variables than two: a temperature and a strain or heat flux.
inline constexpr std::size_t kMostTableVariables = 2;

struct TablePoint {
  // One value per variable, in place, as a table may have millions of points.
  boost::container::static_vector<double, kMostTableVariables> x;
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
void AppendTablePoint(QxVmkDataFunction& function, std::span<const double> x, double y);

// Every point has a value for each variable, and at least one; what the function lacks is 0. A
// variable past the second has no place on a card and is not kept.
Table TableOf(const QxVmkDataFunction& function);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
