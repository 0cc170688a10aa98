/*
 * Builds the frame in which an import or export runs and takes it down again. RunCall starts
 * RunInFrame, which creates the translator and its context, puts the nodes into Nastran order,
 * runs the work and restores the host's order. The context's constructor fills the lookup tables
 * and registers the sub-parts. Running out of memory ends in a message and false, while other
 * exceptions reach the caller once the process-wide state is cleared.
 */
#include "src/bdf/translate_context.h"

#include <memory>

#include "src/bdf/analysis/analysis_sub_part.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/coordinates/csys_sub_part.h"
#include "src/bdf/loads/load_sub_parts.h"
#include "src/bdf/materials/material_sub_part.h"
#include "src/bdf/mesh/mesh_sub_parts.h"
#include "src/bdf/node_order.h"
#include "src/bdf/scope_guard.h"
#include "src/bdf/share/framework/translator_globals.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/tables/function_sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The numbers are compared as ranks. Cards in none of the lists below get kUsual, so kFirst and
// kEarly put a card ahead of them and kLast behind.
enum Priority { kFirst = 0, kEarly = 1, kUsual = 2, kLast = 3 };

void InitKeyCategories(QxBdfTranslateContext& context) {
  const auto assign = [&context](Category category, std::initializer_list<const char*> keys) {
    // emplace keeps an existing entry, so a key listed under two categories would stay with the
    // first.
    for (const char* key : keys) context.keyCategory.emplace(key, category);
  };
  assign(Category::Function, {"tables", "tables_d", "tables_m", "tables_sdamping"});
  assign(Category::CoordinateSystem, {"coords"});
  assign(Category::Region, {"sets"});
  assign(Category::Material,
         {"materials", "thermal_materials", "hyperelastic_materials", "MATT1", "MATT4", "MATS1"});
  assign(Category::AnalysisStep, {"SUBCASE", "params", "nlparms", "tsteps", "tstepnls",
                                  "frequencies", "methods", "cMethods"});
  assign(Category::Node, {"nodes", "spoints"});
  assign(Category::Property, {"properties"});
  assign(Category::Element, {"masses", "elements", "rigid_elements"});
  assign(Category::Constraint, {"spcs", "spcadds", "mpcadds", "mpcs"});
  assign(Category::Load, {"loads", "load_combinations", "bcs", "dloads", "dload_entries", "tempds",
                          "phbdys", "convection_properties"});
}

template <class SubPart>
void AddSubPart(QxVmkBaseTranslator& translator, Category category) {
  // The slot is the index that the sub-part is about to get, so it has to be taken before the
  // push.
  translator.GetCategorySlots()[category] = static_cast<int>(translator.GetSubParts().size());
  translator.GetSubParts().push_back(std::make_shared<SubPart>());
}

// The calls append to the translator's list, so their order fixes the order of the sub-parts, and
// a translator should be given to one context only.
void InitFemSubParts(QxBdfTranslateContext& context) {
  QxVmkBaseTranslator& translator = *context.translator;
  AddSubPart<QxVmkNastranFunctionFemSubPart>(translator, Category::Function);
  AddSubPart<QxVmkNastranCsysFemSubPart>(translator, Category::CoordinateSystem);
  AddSubPart<QxVmkNastranRegionFemSubPart>(translator, Category::Region);
  AddSubPart<QxVmkNastranMatFemSubPart>(translator, Category::Material);
  AddSubPart<QxVmkNastranAnalysisStepFemSubPart>(translator, Category::AnalysisStep);
  AddSubPart<QxVmkNastranNodeFemSubPart>(translator, Category::Node);
  AddSubPart<QxVmkNastranPropertyFemSubPart>(translator, Category::Property);
  AddSubPart<QxVmkNastranElementFemSubPart>(translator, Category::Element);
  AddSubPart<QxVmkNastranConstraintFemSubPart>(translator, Category::Constraint);
  AddSubPart<QxVmkNastranLoadFemSubPart>(translator, Category::Load);
  AddSubPart<QxVmkNastranContactFemSubPart>(translator, Category::Contact);
}

void InitCardPriorities(QxBdfTranslateContext& context) {
  const auto assign = [&context](Priority priority, std::initializer_list<const char*> names) {
    for (const char* name : names) context.cardPriority.emplace(name, priority);
  };
  // These leave records that the other cards of their sub-part look up.
  assign(kFirst, {"MATT1", "MATT4", "DLOAD", "TLOAD1", "TLOAD2", "RLOAD1", "RLOAD2"});
  assign(kEarly, {"RADM"});
  // These name the faces of other elements.
  assign(kLast, {"CHBDYG", "CHBDYE"});
  // These need to know all that SPCD and TEMPBC prescribe. Among themselves they come in this
  // order.
  assign(kLast, {"CONV", "RADBC", "PCONV", "TEMP", "TEMPD"});
}

bool RunInFrame(QxVmkDataObjectSet* model,
                const std::function<bool(QxBdfTranslateContext&)>& work) {
  QxVmkBaseTranslator translator(model);
  QxBdfTranslateContext context(model, &translator);
  // On import, elements that the model holds already join the new ones in card order until the end.
  if (!translator.CanImport() || !ConvertNodeOrderToNastran(*model)) return false;
  // Set up only after the conversion has succeeded, so a call that stops above does not convert
  // back. From here on the host's order returns however the work ends, by a result or by an
  // exception, and while the context and the translator still exist.
  const QxScopeGuard restoreOrder([model] { ConvertNodeOrderToHost(*model); });
  return work(context);
}

// False when there is no room even for that. The log is empty afterwards, which may make some.
bool ReportOutOfMemory() noexcept {
  try {
    // Emptied first, so that the report is not tied to what was in hand when memory ran out.
    VmkTranslatorGlobal::GetMessageContext() = {};
    ReportError("out of memory");
    HandMessagesToHost();
    return true;
  } catch (const std::bad_alloc&) {
    // Only std::bad_alloc is caught; anything else would end the process, as the function is
    // noexcept.
    VmkTranslatorGlobal::GetMessageList().clear();
    return false;
  }
}

}  // namespace

// Neither pointer is owned. The translator must be valid already, because the sub-parts are added
// to it here.
QxBdfTranslateContext::QxBdfTranslateContext(QxVmkDataObjectSet* model,
                                             QxVmkBaseTranslator* baseTranslator)
    : objectSet(model), translator(baseTranslator) {
  InitKeyCategories(*this);
  InitFemSubParts(*this);
  InitCardPriorities(*this);
}

bool RunCall(QxVmkDataObjectSet* model, const std::function<bool(QxBdfTranslateContext&)>& work) {
  // Stays empty unless the work came to its end, which tells a plain false from a call that was
  // cut short.
  std::optional<bool> done;
  bool reported = false;
  try {
    done = RunInFrame(model, work);
  } catch (const std::bad_alloc&) {
    // By now RunInFrame has been left, so its context and translator are gone and their memory may
    // serve for the message.
    reported = ReportOutOfMemory();
  } catch (...) {
    ClearTranslatorGlobals();
    throw;
  }
  // The clearing stands first in the condition so that it also runs when the work was cut short.
  // If it fails, the call counts as out of memory even though the work had a result.
  if (ClearTranslatorGlobals() && done) return *done;
  // A second try for a report that found no room before, now that the globals have been cleared.
  if (!reported) ReportOutOfMemory();
  return false;
}

// The name must match exactly. RADM gives 1, CONV gives 3, and a name in no list gives 2.
int GetCardPriority(const QxBdfTranslateContext& context, const std::string& cardName) {
  const auto found = context.cardPriority.find(cardName);
  return found == context.cardPriority.end() ? kUsual : found->second;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
