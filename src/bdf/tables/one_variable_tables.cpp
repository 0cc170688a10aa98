#include "src/bdf/tables/one_variable_tables.h"

#include <algorithm>
#include <iterator>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/dynamic_loads.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/tables/table_cards.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

FunctionXType XTypeOf(std::string_view cardName) {
  if (cardName.starts_with("TABLED")) return FunctionXType::Time;
  if (cardName.starts_with("TABLEH")) return FunctionXType::HeatTransfer;
  if (cardName.starts_with("TABLEM")) return FunctionXType::Temperature;
  return FunctionXType::Strain;
}

bool IsAxisWord(std::string_view word) { return word.empty() || word == "LINEAR" || word == "LOG"; }

using NumberedTables = std::vector<std::pair<int, Table>>;

NumberedTables TablesOf(const std::vector<const QxVmkDataFunction*>& functions) {
  NumberedTables tables;
  for (const QxVmkDataFunction* function : functions) {
    tables.emplace_back(function->id, TableOf(*function));
  }
  return tables;
}

bool WriteTablesWithAxes(std::string_view name, const NumberedTables& tables) {
  for (const auto& [id, table] : tables) {
    CardWriter card(name, FunctionBannerCount);
    card.Int(id)
        .Text(table.logX ? "LOG" : "LINEAR")
        .Text(table.logY ? "LOG" : "LINEAR")
        .Int(table.extrapolation)
        .Blank(4);
    WritePoints(card, table.points);
  }
  return true;
}

bool WritePlainTables(const QxVmkDataObjectSet& model, std::string_view name, FunctionXType xType) {
  for (const QxVmkDataFunction* function : GetFunctionsByXType(model, xType)) {
    const Table table = TableOf(*function);
    if (table.logX || table.logY || table.extrapolation != 0) {
      WarnAbout(name, function->id, "logarithmic axes and the extrapolation flag are not written");
    }
    WritePlainTable(name, function->id, table.points);
  }
  return true;
}

}  // namespace

bool ReadCardTABLEx1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { TID = 1, XAXIS, YAXIS, EXTRAP, TYPE = XAXIS };
  const auto fields = OpenCard(card, kTableFieldCount);
  if (!fields) return false;
  const FunctionXType xType = XTypeOf(fields->Name());
  AddDeckTable(*model, fields->Int(TID),
               {.xTypes = {xType},
                .points = ReadPoints(*fields),
                .logX = fields->Text(XAXIS) == "LOG",
                .logY = fields->Text(YAXIS) == "LOG",
                .extrapolation = fields->Int(EXTRAP)});
  if (xType == FunctionXType::Strain) {
    if (fields->Int(TYPE) > 1) Warn("TYPE is left out, so the strains count as total strains");
  } else if (!IsAxisWord(fields->Text(XAXIS)) || !IsAxisWord(fields->Text(YAXIS))) {
    Warn("an axis that is neither LINEAR nor LOG is taken as linear");
  }
  return true;
}

bool ReadCardTABLEx2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { TID = 1, X1, EXTRAP };
  const auto fields = OpenCard(card, kTableFieldCount);
  if (!fields) return false;
  const FunctionXType xType = XTypeOf(fields->Name());
  // The card is looked up at x - X1, so its points lie X1 farther on.
  const int id = AddDeckTable(*model, fields->Int(TID),
                              {.xTypes = {xType},
                               .points = ReadPoints(*fields, fields->Real(X1)),
                               .extrapolation = fields->Int(EXTRAP)});
  if (xType == FunctionXType::Temperature) SubPartContext().factorTableIds.insert(id);
  return true;
}

bool WriteCardTABLES1(QxVmkDataObjectSet* model) {
  return WritePlainTables(*model, "TABLES1", FunctionXType::Strain);
}

bool WriteCardTABLEM1(QxVmkDataObjectSet* model) {
  return WriteTablesWithAxes("TABLEM1",
                             TablesOf(GetFunctionsByXType(*model, FunctionXType::Temperature)));
}

// Whether a TABLED1 is one of time or of frequency, the dynamic loads that name it say, and a
// table that no written load names comes back as one of time. So the two are written as one run
// in order of id, which the second round trip gives again; so is the table of 1 that the dynamic
// loads without a table of their own name, which comes back as one of the model.
bool WriteCardTABLED1(QxVmkDataObjectSet* model) {
  NumberedTables tables = TablesOf(GetFunctionsByXType(*model, FunctionXType::Time));
  std::ranges::copy(TablesOf(GetFunctionsByXType(*model, FunctionXType::Frequency)),
                    std::back_inserter(tables));
  if (const int constant = ConstantLoadTableId(*model)) {
    tables.emplace_back(
        constant, Table{.xTypes = {FunctionXType::Time}, .points = ConstantLoadTablePoints()});
  }
  std::ranges::sort(tables, {}, &NumberedTables::value_type::first);
  return WriteTablesWithAxes("TABLED1", tables);
}

bool WriteCardTABLEH1(QxVmkDataObjectSet* model) {
  return WritePlainTables(*model, "TABLEH1", FunctionXType::HeatTransfer);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
