#include "src/bdf/analysis/damping_tables.h"

#include <map>

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/share/lookup/functions.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

std::string_view TypeWordOf(ModalDampingType type) {
  if (type == ModalDampingType::Critical) return "CRIT";
  if (type == ModalDampingType::Structural) return "G";
  return type == ModalDampingType::QualityFactor ? "Q" : "";
}

void WriteCardTABDMP1(const QxVmkDataFunction& function, ModalDampingType type) {
  CardWriter card("TABDMP1");
  card.Int(function.id).Text(TypeWordOf(type)).Blank(6);
  for (const TablePoint& point : TableOf(function).points) card.Real(point.x.front()).Real(point.y);
  card.Text("ENDT").End();
}

}  // namespace

void WriteDampingTables(const QxVmkDataObjectSet& model) {
  std::map<int, ModalDampingType> written;
  for (const auto& [step, id] : WrittenSelections(model, CaseKeyword::Sdamping)) {
    // Under SOL 106 a load step shares its block with the modes that follow it.
    if (StepTypeOf(step) == StepType::Static) continue;
    const ModalDampingType type = DampingOf(step)->GetModalDampingType();
    if (const auto [first, isNew] = written.try_emplace(id, type); !isNew) {
      if (first->second != type) {
        WarnAbout("TABDMP1", id, "its steps differ in TYPE; the first holds");
      }
      continue;
    }
    // The table is written as it is: marking it as a damping table in the model would take it
    // from whatever else the host uses it for.
    WriteCardTABDMP1(*FindFunctionById(model, id), type);
    QxBdfWriter::EndCard();  // an empty line, as these cards have no section comment
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
