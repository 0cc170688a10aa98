/*
 * Fits the deck's tables, numbered per family, into the model's single numbering of functions.
 * AddDeckTable notes each id it had to change in the shared context, and FindDeckTable goes by
 * those notes, so a table can be found only once it has been added.
 */
#include "src/bdf/context/deck_tables.h"

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

TableFamily FamilyOf(FunctionXType kind) {
  using enum FunctionXType;
  if (kind == Time || kind == Frequency) return TableFamily::Load;
  if (kind == Temperature) return TableFamily::Material;
  if (kind == Strain || kind == TemperatureAndStrain) return TableFamily::StressStrain;
  if (kind == HeatTransfer) return TableFamily::HeatTransfer;
  return kind == ModalDamping ? TableFamily::Damping : TableFamily::None;
}

}  // namespace

int AddDeckTable(QxVmkDataObjectSet& model, int deckId, const Table& table) {
  const TableFamily family = FamilyOf(table.xTypes.back());
  if (FindDeckTable(model, family, deckId)) ThrowError("another table has this id; card left out");
  QxVmkNastranSubPartContext& context = SubPartContext();
  int id = deckId;
  if (FindFunctionById(model, id)) {
    id = context.NextId(IdKind::Function);
    // If a table 5 over time is there and a material table 5 comes, the latter gets a new id, say
    // 12, noted as {Material, 5} to 12.
    context.movedTableIds[{family, deckId}] = id;
    context.madeTableIds.insert(id);
  }
  CreateTableFunction(model, id, table);
  return id;
}

QxVmkDataFunction* FindDeckTable(const QxVmkDataObjectSet& model, TableFamily family, int deckId) {
  const QxVmkNastranSubPartContext& context = SubPartContext();
  const auto moved = context.movedTableIds.find({family, deckId});
  if (moved != context.movedTableIds.end()) return FindFunctionById(model, moved->second);
  QxVmkDataFunction* function = FindFunctionById(model, deckId);
  // An id such as 12 that was made up for a moved table must not answer a card that names the
  // deck's own table 12.
  const bool isMeant = function && FamilyOf(GetFunctionKind(*function)) == family &&
                       !context.madeTableIds.contains(deckId);
  return isMeant ? function : nullptr;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
