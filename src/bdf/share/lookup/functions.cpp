/*
 * Turns a table into a function of the model and reads one back. The function holds a point in two
 * places: its x values as a list in a dictionary, under the point's number counted from 0, and its
 * y at that same number in a row. Creation writes the header with the announced count first, then
 * appends the points one by one. TableOf follows the same numbering and puts 0 where either part
 * is missing.
 */
#include "src/bdf/share/lookup/functions.h"

#include <algorithm>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The variable types are pushed onto those the function already has, so an id in use would collect
// the types of both tables. TableOf reads no more than `pointCount` points, so it must cover all
// that are appended later.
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

void AppendTablePoint(QxVmkDataFunction& function, std::span<const double> x, double y) {
  // Taken before the y is pushed, so that both parts get one number: the fourth point finds three
  // y values and gets key 3.
  const int key = static_cast<int>(function.GetYDataGroup().Size());
  QxVmkGroupDouble values;
  function.AddXDataDictGroup(key);
  function.GetXDataDictGroup().GetGroup(key, values);
  // The last list grows in place, where a list set whole would be copied once more.
  for (const double value : x) values.PushBack(value);
  function.GetYDataGroup().PushBack(y);
}

void CreateTableFunction(QxVmkDataObjectSet& model, int id, const Table& table) {
  QxVmkDataFunction& function = CreateTableFunction(model, id, table, table.points.size());
  for (const TablePoint& point : table.points) {
    AppendTablePoint(function, {point.x.data(), point.x.size()}, point.y);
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
  // A number of 5 with 3 x lists and 4 y values gives 4 points, the last with x at 0.
  const int count = std::max(std::min(function.GetNumber(), held), 0);
  const std::size_t variables =
      std::clamp<std::size_t>(table.xTypes.size(), 1, kMostTableVariables);
  table.points.reserve(static_cast<std::size_t>(count));
  for (int key = 0; key < count; ++key) {
    TablePoint& point = table.points.emplace_back();
    point.x.resize(variables, 0.0);
    point.y = yData.Get(key, 0.0);
    QxVmkGroupDouble values;
    if (!xData.GetGroup(key, values)) continue;
    for (std::size_t i = 0; i < variables; ++i) point.x[i] = values.Get(i, 0.0);
  }
  return table;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
