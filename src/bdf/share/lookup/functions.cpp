#include "src/bdf/share/lookup/functions.h"

#include <algorithm>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkDataFunction& CreateTableFunction(QxVmkDataObjectSet& model, int id, const Table& table,
                                       std::size_t pointCount) {
  QxVmkDataFunction& function = GetOrCreateFunction(model, id);
  function.SetName("NASTRAN_TABLE_" + std::to_string(id));
  function.SetNumber(static_cast<int>(pointCount));
  function.SetLogXaxis(table.logX);
  function.SetLogYaxis(table.logY);
  function.SetExtrapolationFlag(table.extrapolation);
  for (const FunctionXType type : table.xTypes) function.GetXTypeGroup().PushBack(Key(type));
  return function;
}

void AppendTablePoint(QxVmkDataFunction& function, const std::vector<double>& x, double y) {
  const int key = static_cast<int>(function.GetYDataGroup().Size());
  QxVmkGroupDouble values;
  function.AddXDataDictGroup(key);
  function.GetXDataDictGroup().GetGroup(key, values);
  values.Set(x);
  function.GetYDataGroup().PushBack(y);
}

void CreateTableFunction(QxVmkDataObjectSet& model, int id, const Table& table) {
  QxVmkDataFunction& function = CreateTableFunction(model, id, table, table.points.size());
  for (const TablePoint& point : table.points) AppendTablePoint(function, point.x, point.y);
}

Table TableOf(const QxVmkDataFunction& function) {
  Table table = {.logX = function.GetLogXaxis(),
                 .logY = function.GetLogYaxis(),
                 .extrapolation = function.GetExtrapolationFlag()};
  for (const int type : ToVector(function.GetXTypeGroup())) {
    table.xTypes.push_back(static_cast<FunctionXType>(type));
  }
  const QxVmkDictInt32GroupDouble xData = function.GetXDataDictGroup();
  const QxVmkGroupDouble yData = function.GetYDataGroup();
  const int held = static_cast<int>(std::max(xData.Size(), yData.Size()));
  for (int key = 0; key < std::min(function.GetNumber(), held); ++key) {
    std::vector<double> x = ValuesAt(xData, key);
    x.resize(std::max<std::size_t>(table.xTypes.size(), 1));
    table.points.push_back({std::move(x), yData.Get(key, 0.0)});
  }
  return table;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
