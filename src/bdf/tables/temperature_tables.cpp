/*
 * Converts between a function of temperature and a second variable and a card that names a
 * one-variable table for each temperature. On import the named curves are copied into one table,
 * each point with its temperature put in front. On export the points are sorted and cut into runs
 * of one temperature, and each run becomes a sub-table or reuses one with the same points. The
 * sub-tables of a function are written before the card that names them.
 */
#include "src/bdf/tables/temperature_tables.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/tables/table_cards.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct SubTable {
  double temperature;
  int id;
};

// The last variable and the value of each point, as a one-variable table writes them.
using Curve = std::vector<std::pair<double, double>>;

Curve CurveOf(std::span<const TablePoint> points) {
  Curve curve;
  curve.reserve(points.size());
  for (const TablePoint& point : points) curve.emplace_back(point.x.back(), point.y);
  return curve;
}

// A sub-table that is written anyway, as a deck that names its own tables has it, is named and not
// written again; so a deck that was written comes back with the tables it had.
class SubTableWriter {
 public:
  SubTableWriter(const QxVmkDataObjectSet& model, FunctionXType kind, std::string_view name)
      : name_(name) {
    // No warnings here, since the exporter of the one-variable tables asks for the same functions
    // and gives them. The functions come in ascending id and emplace keeps the first entry, so
    // among equal curves the lowest id is the one named.
    for (const QxVmkDataFunction* function : GetFunctionsByXType(model, kind, false)) {
      written_.emplace(CurveOf(TableOf(*function).points), function->id);
    }
  }

  int Write(std::span<const TablePoint> points) {
    // The 0 only holds the place until the id is drawn, which spares a second search. Curves match
    // only if all their numbers are equal; there is no tolerance.
    const auto [found, isNew] = written_.emplace(CurveOf(points), 0);
    if (isNew) {
      found->second = SubPartContext().NextId(IdKind::Function);
      WritePlainTable(name_, found->second, points);
    }
    return found->second;
  }

 private:
  std::string_view name_;
  std::map<Curve, int> written_;
};

// The temperature is the first variable of a point, as ReadCardTABLEST stores it; CurveOf keeps
// the last.
double TemperatureOf(const TablePoint& point) { return point.x.front(); }

std::vector<SubTable> WriteTemperatureSubTables(SubTableWriter& writer,
                                                std::vector<TablePoint> points) {
  // A stable sort, so that points of the same temperature keep the order they had along their
  // curve.
  std::ranges::stable_sort(points, {}, TemperatureOf);
  std::vector<SubTable> subTables;
  std::size_t first = 0;
  for (std::size_t end = 1; end <= points.size(); ++end) {
    const double temperature = TemperatureOf(points[end - 1]);
    // The run goes on while the next point has the same temperature within the zero tolerance. For
    // 20, 20, 100 it is cut at end 2 and end 3, which gives points 0 to 1 for 20 and point 2 for
    // 100. The size is tested first, as the last run has no next point.
    if (end < points.size() && IsZero(TemperatureOf(points[end]) - temperature)) continue;
    subTables.push_back({temperature, writer.Write(std::span(points).subspan(first, end - first))});
    first = end;
  }
  return subTables;
}

bool WriteTemperatureTables(const QxVmkDataObjectSet& model, FunctionXType kind,
                            std::string_view name, FunctionXType subTableKind,
                            std::string_view subTableName) {
  // One writer serves all functions of the kind, so two of them with an equal curve share one
  // sub-table.
  SubTableWriter writer(model, subTableKind, subTableName);
  for (const QxVmkDataFunction* function : GetFunctionsByXType(model, kind)) {
    const auto subTables = WriteTemperatureSubTables(writer, TableOf(*function).points);
    CardWriter card(name, FunctionBannerCount);
    card.Int(function->id).Blank(7);
    for (const auto& [temperature, id] : subTables) card.Real(temperature).Int(id);
    card.Text("ENDT").End();
  }
  return true;
}

}  // namespace

bool ReadCardTABLEST(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { TID = 1, EXTRAP };
  const auto fields = OpenCard(card, kTableFieldCount);
  if (!fields) return false;
  Table table = {.xTypes = {FunctionXType::Temperature, FunctionXType::Strain}};
  for (const std::size_t pair : PairFields(*fields)) {
    const QxVmkDataFunction* curve =
        FindDeckTable(*model, TableFamily::StressStrain, fields->Int(pair + 1));
    // The curve is used right below, so this relies on ThrowError not returning.
    if (!curve || GetFunctionKind(*curve) != FunctionXType::Strain) {
      ThrowError("it names a TABLES1 that is missing or was not translated; card left out");
    }
    // Asked before each copy, because several pairs may name the same long table and multiply its
    // points.
    if (!SubPartContext().MayCopyTablePoints(curve->GetYDataGroup().Size())) {
      ThrowError("the tables that it names have too many points; card left out");
    }
    const double temperature = fields->Real(pair);
    for (const TablePoint& point : TableOf(*curve).points) {
      table.points.push_back({{temperature, point.x.front()}, point.y});
    }
  }
  // The table joins the model only after the last pair, so a card that fails midway leaves no
  // partial function behind.
  AddDeckTable(*model, fields->Int(TID), table);
  if (fields->AnyGiven(EXTRAP)) Warn("the extrapolation flag is left out");
  return true;
}

bool WriteCardTABLEST(QxVmkDataObjectSet* model) {
  return WriteTemperatureTables(*model, FunctionXType::TemperatureAndStrain, "TABLEST",
                                FunctionXType::Strain, "TABLES1");
}

bool WriteCardTABLEHT(QxVmkDataObjectSet* model) {
  return WriteTemperatureTables(*model, FunctionXType::TemperatureAndHeatTransfer, "TABLEHT",
                                FunctionXType::HeatTransfer, "TABLEH1");
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
