// A deck numbers each family of tables on its own, but the model has one numbering for all.
#pragma once

#include "src/bdf/share/lookup/functions.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// TABLEDi; TABLEMi; TABLES1 and TABLEST; TABLEH1; TABDMP1.
enum class TableFamily { Load, Material, StressStrain, HeatTransfer, Damping, None };

// Gives the id of the new function: that of the card, or a free one when another family has taken
// it. Throws for a second table of one family and id.
int AddDeckTable(QxVmkDataObjectSet& model, int deckId, const Table& table);

// The function that a card means when it names that table, or null.
QxVmkDataFunction* FindDeckTable(const QxVmkDataObjectSet& model, TableFamily family, int deckId);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
