#include "src/bdf/tables/modal_damping.h"

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/tables/table_cards.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

ModalDampingType DampingTypeOf(std::string_view word) {
  if (word.starts_with('C')) return ModalDampingType::Critical;
  if (word.starts_with('G')) return ModalDampingType::Structural;
  if (word.starts_with('Q')) return ModalDampingType::QualityFactor;
  return ModalDampingType::None;
}

// Null for a kind of step that has no damping.
QxVmkDataAnalysisDamping* DampingToSet(const QxVmkDataAnalysisStep& step) {
  const auto* dynamic = StepParamAs<QxVmkDataStructuralDynamicParam>(step);
  if (!dynamic) dynamic = DynamicsOf(step);
  return dynamic ? dynamic->GetAnalysisDamping() : nullptr;
}

}  // namespace

bool ReadCardTABDMP1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { TID = 1, TYPE, FLAT };
  const auto fields = OpenCard(card, kTableFieldCount);
  if (!fields) return false;
  // Any other word is one that a solver refuses, and the model would hold it as a blank, G.
  if (const auto unknown = fields->UnknownWord(TYPE, "TYPE", {"G", "CRIT", "Q"})) {
    ThrowError(*unknown + "; card left out");
  }
  const int deckId = fields->Int(TID);
  std::vector<QxVmkDataAnalysisDamping*> dampings;
  for (const StepRef place :
       SubPartContext().FindSubcasesByKeyword(CaseKeyword::Sdamping, deckId)) {
    const QxVmkDataAnalysisStep* step = FindStep(*model, place);
    if (!step || !step->GetStepParam()) return false;
    // A static step has a place for damping, but its subcase is written without it.
    if (StepTypeOf(*step) == StepType::Static) continue;
    if (auto* damping = DampingToSet(*step)) dampings.push_back(damping);
  }
  // The table is written with the steps that it damps, and only then; the model keeps it all
  // the same, for a step that the host may add.
  if (dampings.empty()) Warn("no dynamic analysis step selects it; not written back");

  const int id = AddDeckTable(
      *model, deckId, {.xTypes = {FunctionXType::ModalDamping}, .points = ReadPoints(*fields)});
  for (QxVmkDataAnalysisDamping* damping : dampings) {
    damping->SetModalDampingType(DampingTypeOf(fields->Text(TYPE)));
    damping->SetFunction(id);
    damping->SetModalDampingEnable(true);
  }
  if (fields->AnyGiven(FLAT)) Warn("the extrapolation flag is left out");
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
