// From a deck to the model: read it, hand its cards to the sub-parts, and let them translate.

#include "host/utility/path.h"
#include "host/utility/system.h"
#include "src/bdf/analysis/parameters.h"
#include "src/bdf/analysis/solution_control.h"
#include "src/bdf/context/case_control_import.h"
#include "src/bdf/context/missing_cards.h"
#include "src/bdf/context/step_builders.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/nodes.h"
#include "src/bdf/mesh/own_properties.h"
#include "src/bdf/python/python_reader.h"
#include "src/bdf/scope_guard.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/temperature_split.h"
#include "src/bdf/translate_context.h"
#include "src/bdf/translator.h"
#include "src/bdf/writer/output_file.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The static gives its own address, a place inside this module, for ModuleFileName to find the
// file by. Only the address is needed, so it may be taken before the string is built.
const std::string& GetPluginDirectory() {
  static const std::string directory =
      FileSystem::QxPath(System::ModuleFileName(&directory).c_str()).Parent().ToString();
  return directory;
}

// Cards go on by address, and the loops take them by reference, so each address points into the
// lists of the context's states and not at a copy that ends with the loop.
void DistributeCards(const QxBdfTranslateContext& context, Category category,
                     const CardLists& lists) {
  if (!context.translator->GetCategorySlots().contains(category)) {
    Warn(Message::CategoryWithoutSubPart);
  }
  QxVmkNastranFemSubPart& subPart = context.translator->SubPartOf(category);
  for (const auto& [name, cards] : lists) {
    const int priority = GetCardPriority(context, name);
    for (const QxNastranTransObj& card : cards) {
      subPart.AddCard(&card, name, priority);
      // Followed for every card before any sub-part translates, so that ids made up during
      // translation can miss those that later cards of the deck use.
      subPart.UpdateMaxId(&card);
    }
  }
}

void TranslateFemSubParts(const QxBdfTranslateContext& context) {
  for (const auto& [category, slot] : context.translator->GetCategorySlots()) {
    context.translator->SubPartOf(category).ImportCards(context.objectSet);
  }
}

void ImportBulkData(const QxBdfTranslateContext& context) {
  // New ids must also miss what the model held before and the sets that the case control made.
  SubPartContext().SeedIdCounters(*context.objectSet);
  for (const auto& [key, lists] : context.states->bulkCards) {
    // A key without a category stops nothing: each of its cards is reported, and the loop goes on
    // to the next key.
    if (const auto known = context.keyCategory.find(key); known != context.keyCategory.end()) {
      DistributeCards(context, known->second, lists);
      continue;
    }
    for (const auto& [name, cards] : lists) {
      for (const QxNastranTransObj& card : cards) ReportUntranslated(card);
    }
  }
  // Boundary elements are read last, and their regions take their ids.
  SubPartContext().ReserveId(IdKind::Region, SubPartContext().LargestId(IdKind::Element));
  TranslateFemSubParts(context);
  // This and the passes after it take the model alone, so they wait until every sub-part has added
  // its objects.
  AddOwnProperties(*context.objectSet);
  SplitTemperatureLoads(*context.objectSet);
  SettleBucklingLoads(*context.objectSet);
  WarnOfLoadsThatComeToNothing(*context.objectSet);
  WarnOfUnkeptNodeData(*context.objectSet);
  ImportParamDefaults(*context.objectSet);
  WarnOfChangedCaseControl(*context.objectSet);
}

void TranslateStates(const QxBdfTranslateContext& context) {
  try {
    if (!context.bulkOnly) {
      ImportSolution(*context.states);
      // The case control must come before the bulk data: ReadCardLOAD, for one, asks whether a
      // subcase reaches its set, and the id counters are seeded past the sets made here.
      ImportCaseControl(*context.objectSet, *context.states, context.keyCategory);
    }
    ImportBulkData(context);
  } catch (const VmkException&) {
    // Without this the closing message could still carry the subject of the card that failed.
    VmkTranslatorGlobal::GetMessageContext() = {};
    ThrowError(Message::ImportStopped);
  }
}

// A refused home, script folder or deck path only warns; what ends the import here is a reader
// that is not initialized afterwards.
void ReadBdfWithPython(QxBdfTranslateContext& context, const std::string& path) {
  constexpr char kSeparator = System::kPathSeparator;
  const std::string home = GetPluginDirectory() + kSeparator + "Python37" + kSeparator;
  QxPythonBdfReader reader(Dialect::Msc);
  if (!reader.SetPythonHome(home)) Warn(Message::PythonHomeRefused);
  if (!reader.SetScriptDir(home + "Lib" + kSeparator)) Warn(Message::ScriptDirRefused);
  if (!reader.SetBdfFile(path)) {
    const MessageSubject subject(path);
    Warn(Message::DeckPathRefused);
  }
  if (!reader.Initialize()) Warn(Message::InterpreterNotStarted);
  if (!reader.IsInitialized()) ThrowError(Message::ReaderNotStarted);

  VmkTranslatorGlobal::GetMessageContext() = {};
  QxBdfStates states = reader.ReadStates(FileDeckFinding);
  NoteDeckFiles(states.files, states.searched);
  context.bulkOnly = reader.IsBulkDataOnly();
  context.states = &states;
  // The states are a local of this function. The guard is declared after them and so runs before
  // they are destroyed, also when TranslateStates throws, and the context never keeps a dangling
  // pointer.
  const QxScopeGuard forget([&context] { context.states = nullptr; });
  TranslateStates(context);
}

}  // namespace

bool QxVmkTranslatorBdf::Import(const std::string& path, QxVmkDataObjectSet* model) {
  return RunCall(model, [&path](QxBdfTranslateContext& context) {
    ReadBdfWithPython(context, path);
    return true;
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
