/*
 * Sets up the dispatch for table cards: reading is chosen by card name, writing by the x type of a
 * function. Several card names share a reader, but each x type has one writer, so a table read
 * from TABLED2 is not tied to that card when written. The constructor fills the maps, and the
 * destructor resets the shared banner count.
 */
#include "src/bdf/tables/function_sub_part.h"

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/tables/modal_damping.h"
#include "src/bdf/tables/one_variable_tables.h"
#include "src/bdf/tables/table_cards.h"
#include "src/bdf/tables/temperature_tables.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Returns true and writes nothing, so these x types have an entry without producing a card here.
bool LeaveToAnalysisSteps(QxVmkDataObjectSet*) { return true; }

}  // namespace

QxVmkNastranFunctionFemSubPart::QxVmkNastranFunctionFemSubPart()
    : QxVmkNastranFemSubPart("table kind") {
  // The context receives the address of a member, so this object must stay in place while the
  // counter is in use.
  SubPartContext().RegisterIdCounter(IdKind::Function, &idCounter);
  importers = {
      {"TABDMP1", ReadCardTABDMP1}, {"TABLED1", ReadCardTABLEx1}, {"TABLED2", ReadCardTABLEx2},
      {"TABLEH1", ReadCardTABLEx1}, {"TABLEM1", ReadCardTABLEx1}, {"TABLEM2", ReadCardTABLEx2},
      {"TABLES1", ReadCardTABLEx1}, {"TABLEST", ReadCardTABLEST},
  };
  using enum FunctionXType;
  exporters = {
      {Key(Strain), WriteCardTABLES1},
      {Key(Temperature), WriteCardTABLEM1},
      {Key(Time), WriteCardTABLED1},
      {Key(TemperatureAndStrain), WriteCardTABLEST},
      {Key(HeatTransfer), WriteCardTABLEH1},
      {Key(TemperatureAndHeatTransfer), WriteCardTABLEHT},
      {Key(FrequencyList), LeaveToAnalysisSteps},
      {Key(ModalDamping), LeaveToAnalysisSteps},
  };
  // Lists just the x types that have a card writer above; the two left to the analysis steps have
  // no card name here.
  cardOfKind = CardsOfKinds({
      {Key(Strain), "TABLES1"},
      {Key(Temperature), "TABLEM1"},
      {Key(Time), "TABLED1"},
      {Key(TemperatureAndStrain), "TABLEST"},
      {Key(HeatTransfer), "TABLEH1"},
      {Key(TemperatureAndHeatTransfer), "TABLEHT"},
  });
}

QxVmkNastranFunctionFemSubPart::~QxVmkNastranFunctionFemSubPart() { FunctionBannerCount.Reset(); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
