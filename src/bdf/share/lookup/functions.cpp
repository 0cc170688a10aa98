#include "src/bdf/share/lookup/functions.h"

#include <algorithm>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void CreateTableFunction(QxVmkDataObjectSet& model, int id, const Table& table) {
  QxVmkDataFunction& function = GetOrCreateFunction(model, id);
  function.SetName("NASTRAN_TABLE_" + std::to_string(id));
  function.SetNumber(static_cast<int>(table.points.size()));
  function.SetLogXaxis(table.logX);
  function.SetLogYaxis(table.logY);
  function.SetExtrapolationFlag(table.extrapolation);
  for (const FunctionXType type : table.xTypes) function.GetXTypeGroup().PushBack(Key(type));
  for (int key = 0; key < std::ssize(table.points); ++key) {
    QxVmkGroupDouble x;
    function.AddXDataDictGroup(key);
    function.GetXDataDictGroup().GetGroup(key, x);
    x.Set(table.points[key].x);
    function.GetYDataGroup().PushBack(table.points[key].y);
  }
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
