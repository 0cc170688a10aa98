/*
 * Turns the fields of a table card into points and back, and picks which functions go out under a
 * given kind of table. Reading runs from PairFields, which finds where the pairs stand, to
 * ReadPoints, which takes their numbers. Writing ends in WritePoints, which gives the pairs and
 * the closing ENDT.
 */
#include "src/bdf/tables/table_cards.h"

#include <algorithm>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

std::vector<std::size_t> PairFields(const CardFields& fields) {
  std::vector<std::size_t> pairs;
  // ENDT is looked for only where a pair would begin: with pairs at 9 and 11 and ENDT at 13, the
  // result is 9 and 11.
  for (std::size_t x = kFirstPair; x < fields.Size() && fields.Text(x) != "ENDT"; x += 2) {
    pairs.push_back(x);
  }
  return pairs;
}

std::vector<TablePoint> ReadPoints(const CardFields& fields, double xShift) {
  const std::vector<std::size_t> pairs = PairFields(fields);
  std::vector<TablePoint> points;
  points.reserve(pairs.size());
  for (const std::size_t x : pairs) {
    points.push_back({{fields.Real(x) + xShift}, fields.Real(x + 1)});
  }
  return points;
}

std::vector<const QxVmkDataFunction*> GetFunctionsByXType(const QxVmkDataObjectSet& model,
                                                          FunctionXType kind, bool warns) {
  using enum FunctionXType;
  const std::size_t mostVariables =
      kind == TemperatureAndStrain || kind == TemperatureAndHeatTransfer ? 2 : 1;
  const auto byId = ObjectsById<QxVmkDataFunction>(model);
  std::vector<const QxVmkDataFunction*> functions;
  for (const auto* function : ObjectsOf<QxVmkDataFunction>(model)) {
    const std::size_t variables = function->GetXTypeGroup().Size();
    // A function without variables has no kind of its own to ask for and goes out with the strain
    // tables.
    if ((variables == 0 ? Strain : GetFunctionKind(*function)) != kind) continue;
    if (variables > mostVariables) {
      if (warns) WarnAbout("table", function->id, "no card has its variables; not written");
    } else if (!StandsForItsId(byId, function)) {
      if (warns) WarnAbout("table", function->id, "only the last one with this id is written");
    } else {
      functions.push_back(function);
    }
  }
  std::ranges::sort(functions, {}, &QxVmkDataFunction::id);
  return functions;
}

void WritePoints(CardWriter& card, std::span<const TablePoint> points) {
  for (const TablePoint& point : points) card.Real(point.x.back()).Real(point.y);
  card.Text("ENDT").End();
}

void WritePlainTable(std::string_view name, int id, std::span<const TablePoint> points) {
  // The id and seven blanks fill fields 1 to 8, so the first pair falls on field 9, which is
  // kFirstPair.
  WritePoints(CardWriter(name, FunctionBannerCount).Int(id).Blank(7), points);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
