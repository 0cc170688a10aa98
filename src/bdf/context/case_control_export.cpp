#include "src/bdf/context/case_control_export.h"

#include <algorithm>
#include <optional>
#include <set>

#include "src/bdf/context/step_selections.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Model = const QxVmkDataObjectSet;
using enum CaseKeyword;

// One SUBCASE. Its number and the ids of its control cards are wishes until all blocks are known.
struct Block {
  const QxVmkDataAnalysisStep* step;
  std::vector<StepRef> places;  // of the steps whose cards it selects
  int number;
  SubcaseRecord record;
  std::map<CaseKeyword, std::size_t> links;  // the blocks it names by STATSUB or shares NLPARM with
};

using Blocks = std::vector<Block>;

void WriteLine(std::string_view text) { QxBdfWriter::WriteTextLine(text); }

void WriteOutputRequest(std::string_view name) {
  QxBdfWriter::WriteCaseRequestLine(name, {"PLOT", "PRINT"}, 0);
}

void WriteSolHeader(int sol) {
  QxBdfWriter::WriteText("SOL");
  QxBdfWriter::WriteInt(sol);
  WriteLine("CEND");
  QxBdfWriter::EndCard();
}

std::vector<std::string_view> OutputRequestsOf(StepType type) {
  switch (type) {
    case StepType::Frequency:
      return {"ESE", "DISPLACEMENT", "SPCFORCE"};
    case StepType::LinearBuckling:
      return {"ESE", "DISPLACEMENT", "SPCFORCE", "STRESS"};
    case StepType::DirectTransient:
      return {"ESE", "DISPLACEMENT", "SPCFORCE", "ACCELERATION"};
    case StepType::SteadyHeat:
    case StepType::TransientHeat:
      return {"ESE", "THERMAL", "SPCFORCE", "FLUX"};
    default:
      return {"ESE", "DISPLACEMENT", "SPCFORCE", "ELFORCE", "STRESS", "STRAIN"};
  }
}

void WriteOutputRequests(const QxVmkDataAnalysisStep& step) {
  std::ranges::for_each(OutputRequestsOf(StepTypeOf(step)), WriteOutputRequest);
}

void WriteSubcase(const QxVmkDataAnalysisStep& step, int number, const SubcaseRecord& record) {
  WriteLine("SUBCASE      " + std::to_string(number));
  const StepType type = StepTypeOf(step);
  if (type == StepType::SteadyHeat || type == StepType::TransientHeat) WriteLine("ANALYSIS = HEAT");
  WriteOutputRequests(step);
  for (const auto& [keyword, name] : SubPartContext().keywordNames) {
    if (record[keyword] != 0) QxBdfWriter::WriteCaseAssignment(name, record[keyword]);
  }
}

// Leaves the ids as they are when all are valid and distinct; otherwise counts them from 1.
void MakeDistinct(const std::vector<int*>& ids) {
  std::set<int> seen;
  if (std::ranges::all_of(ids, [&seen](const int* id) {
        return *id > 0 && *id <= kLargestFieldInt && seen.insert(*id).second;
      })) {
    return;
  }
  int next = 0;
  for (int* id : ids) *id = ++next;
}

void SettleNumbers(Blocks& blocks) {
  std::vector<int*> numbers;
  std::map<CaseKeyword, std::vector<int*>> cardIds;
  for (Block& block : blocks) {
    numbers.push_back(&block.number);
    for (const CaseKeyword keyword : {Method, Frequency, Nlparm, Tstep}) {
      if (block.record[keyword] != 0) cardIds[keyword].push_back(&block.record[keyword]);
    }
  }
  MakeDistinct(numbers);
  for (const auto& [keyword, ids] : cardIds) MakeDistinct(ids);
  for (Block& block : blocks) {
    for (const auto& [keyword, index] : block.links) {
      block.record[keyword] =
          keyword == Nlparm ? blocks[index].record[Nlparm] : blocks[index].number;
    }
  }
}

bool CanRun(int sol, const QxVmkDataAnalysisStep& step, bool isPreload) {
  static const std::multimap<StepType, int> kSolutions = {
      {StepType::Frequency, 103},      {StepType::Frequency, 106},
      {StepType::LinearBuckling, 105}, {StepType::DirectHarmonic, 108},
      {StepType::ModalHarmonic, 111},  {StepType::LinearModalTransient, 112},
      {StepType::SteadyHeat, 153},     {StepType::TransientHeat, 159},
  };
  const StepType type = StepTypeOf(step);
  if (type == StepType::DirectTransient) return sol == (IsNonlinear(step) ? 129 : 109);
  if (type == StepType::Static && IsNonlinear(step)) return sol == 106;
  if (type == StepType::Static) return sol == 101 || sol == 103 || sol == 105 || isPreload;
  const auto [first, last] = kSolutions.equal_range(type);
  return std::any_of(first, last, [sol](const auto& row) { return row.second == sol; });
}

void WarnOfStepsNotRun(int sol, const Blocks& blocks) {
  std::set<int> preloads;
  for (const Block& block : blocks) preloads.insert(block.record[Statsub]);
  for (const Block& block : blocks) {
    if (block.places.empty() || CanRun(sol, *block.step, preloads.contains(block.number))) continue;
    WarnAbout("subcase", block.places.front().subcaseId,
              "it has a step that the deck's solution, SOL " + std::to_string(sol) +
                  ", cannot run as it is");
  }
}

bool IsHeatSolution(int sol) { return sol == 153 || sol == 159; }

// A nonlinear transient or transient heat deck is read only when every subcase selects its dynamic
// load and its time steps. Neither can be made up without changing the analysis, so a step that
// has none is not written at all rather than as a deck that cannot be read back.
bool EverySubcaseIsReadable(int sol, const Blocks& blocks) {
  if (sol != 129 && sol != 159) return true;
  const std::pair<CaseKeyword, std::string_view> needed[] = {{Dload, "no dynamic load"},
                                                             {Tstep, "no time steps"}};
  bool readable = true;
  for (const Block& block : blocks) {
    if (block.places.empty()) continue;
    const MessageSubject subject("subcase", block.places.front().subcaseId);
    for (const auto& [keyword, lack] : needed) {
      if (block.record[keyword] != 0) continue;
      const std::string& name = SubPartContext().keywordNames.at(keyword);
      ReportError("its step has " + std::string(lack) + ", and SOL " + std::to_string(sol) +
                  " reads no subcase without " + name + "; the deck is not written");
      readable = false;
    }
  }
  return readable;
}

void WriteBlocks(Model& model, int sol, Blocks blocks) {
  SettleNumbers(blocks);
  std::ranges::sort(blocks, {}, &Block::number);
  WarnOfStepsNotRun(sol, blocks);
  SubPartContext().exportSolNumber = sol;
  if (!EverySubcaseIsReadable(sol, blocks)) return;
  WriteSolHeader(sol);
  if (const auto shared = IsHeatSolution(sol) ? std::nullopt : SharedInitialTemperature(model)) {
    SubPartContext().sharedInitialTemperature = shared;
    QxBdfWriter::WriteCaseAssignment(SubPartContext().keywordNames.at(TemperatureInitial),
                                     shared->second);
  }
  for (const Block& block : blocks) {
    SubPartContext().exportSubcases[{block.number}] = block.record;
    for (const StepRef place : block.places) RegisterExportStepMap(place, {block.number});
    WriteSubcase(*block.step, block.number, block.record);
  }
}

bool IsStatic(const QxVmkDataAnalysisStep& step) { return StepTypeOf(step) == StepType::Static; }

// Numbered as its subcase.
Block BlockOf(Model& model, const PlacedStep& placed) {
  return {placed.step, {placed.place}, placed.place.subcaseId, SelectionsOf(model, placed)};
}

Blocks OneBlockEach(Model& model) {
  Blocks blocks;
  for (const PlacedStep& placed : AllSteps(model)) blocks.push_back(BlockOf(model, placed));
  return blocks;
}

// The steps of the subcase at that place in the model, from 1; none when there is no such subcase.
std::optional<int> CountSteps(Model& model, int position) {
  const std::vector<QxVmkDataObject*>& subcases = ObjectsIn(model, category::kSubcase);
  if (position < 1 || position > std::ssize(subcases)) return std::nullopt;
  const auto* subcase = dynamic_cast<const QxVmkDataSubCase*>(subcases[position - 1]);
  return subcase ? static_cast<int>(subcase->GetAnalysisStepGroup().Size()) : 0;
}

// Static steps keep the numbers of their subcases, and dynamic ones come after all of those.
int NumberAfterStatics(Model& model, StepRef place) {
  const auto subcases = static_cast<int>(ObjectsIn(model, category::kSubcase).size());
  const std::optional<int> before =
      place.subcaseId <= 1 ? 1 : CountSteps(model, place.subcaseId - 1);
  return before ? place.stepNumber + subcases + *before - 2 : 0;
}

void WriteCaseControlDynamic(Model& model, int sol) {
  Blocks blocks = OneBlockEach(model);
  std::map<int, std::size_t> preloads;  // the last static block of each subcase so far
  std::set<int> numbers;
  bool areDistinct = true;
  int lastDynamic = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    Block& block = blocks[i];
    const StepRef place = block.places.front();
    if (IsStatic(*block.step)) {
      preloads[place.subcaseId] = i;
    } else {
      block.number = preloads.empty() ? place.stepNumber : NumberAfterStatics(model, place);
      if (preloads.contains(place.subcaseId)) block.links[Statsub] = preloads.at(place.subcaseId);
      // The deck read again has its dynamic subcases in the order written.
      areDistinct = block.number > lastDynamic && areDistinct;
      lastDynamic = block.number;
    }
    areDistinct = numbers.insert(block.number).second && areDistinct;
  }
  // A subcase of several static steps, as a nonlinear deck has, is numbered anew as the deck
  // written reads back: each static step a subcase of its own, and the dynamic ones after them.
  // So are dynamic steps whose numbers would turn their order round.
  if (!areDistinct && !preloads.empty()) {
    int next = 0;
    for (const bool isStatic : {true, false}) {
      for (Block& block : blocks) {
        if (IsStatic(*block.step) == isStatic) block.number = ++next;
      }
    }
  }
  WriteBlocks(model, sol, std::move(blocks));
}

// The static blocks of a buckling deck, which come before all the others.
struct StaticBlocks {
  std::size_t Add(Block block) {
    bySelections.try_emplace(block.record.values, blocks.size());
    blocks.push_back(std::move(block));
    return blocks.size() - 1;
  }

  // Buckling steps with the same loads and constraints need only one static solution.
  std::size_t Share(Block block) {
    const auto same = bySelections.find(block.record.values);
    return same != bySelections.end() ? same->second : Add(std::move(block));
  }

  static bool IsLoaded(const Block& block) {
    return block.record[Load] != 0 || block.record[TemperatureLoad] != 0;
  }

  Blocks blocks;
  std::map<decltype(SubcaseRecord::values), std::size_t> bySelections;
};

// Moves the loads of a buckling step into a static block of their own.
Block SplitOffLoads(Block& buckling) {
  Block loads = {buckling.step, {}, buckling.number, buckling.record};
  loads.record[Method] = buckling.record[Load] = buckling.record[TemperatureLoad] = 0;
  return loads;
}

// A solver extracts modes at the end of a load step, so they are asked for in that step's block.
// Modes under other constraints need a further block, which must hold the load where it is.
void AddModesToLoadStep(Blocks& blocks, Block modes) {
  Block& loaded = blocks.back();
  const auto agrees = [](int own, int before) { return own == 0 || own == before; };
  if (IsStatic(*loaded.step) && loaded.record[Method] == 0 &&
      (agrees(modes.step->GetSpcSet(), loaded.step->GetSpcSet()) ||
       modes.record[Spc] == loaded.record[Spc]) &&
      agrees(modes.step->GetMpcSet(), loaded.step->GetMpcSet())) {
    loaded.record[Method] = modes.record[Method];
    loaded.record[Sdamping] = modes.record[Sdamping];
    loaded.places.push_back(modes.places.front());
    return;
  }
  for (const CaseKeyword keyword : {Spc, Mpc, Load, TemperatureLoad}) {
    if (modes.record[keyword] == 0) modes.record[keyword] = loaded.record[keyword];
  }
  modes.links[Nlparm] = blocks.size() - 1;
  blocks.push_back(std::move(modes));
}

}  // namespace

void WriteCaseControlSol101(Model& model) {
  Blocks blocks;
  for (const PlacedStep& placed : AllSteps(model)) {
    if (placed.place.stepNumber == 1) {
      blocks.push_back(BlockOf(model, placed));
    } else {
      WarnAbout("subcase", placed.place.subcaseId, "only its first step is written");
    }
  }
  WriteBlocks(model, 101, std::move(blocks));
}

void WriteCaseControlSol105(Model& model) {
  Blocks all = OneBlockEach(model);
  StaticBlocks statics;
  Blocks buckling;
  std::map<int, std::size_t> preloads;  // the first static block of each subcase
  // The static steps first, so that buckling loads that one of them has share its block whichever
  // subcase comes first: the deck read again has them in the order written.
  for (Block& block : all) {
    const int subcaseId = block.places.front().subcaseId;
    block.number = subcaseId <= 1 ? 1 : CountSteps(model, subcaseId).value_or(-1) + 1;
    if (IsStatic(*block.step)) preloads.try_emplace(subcaseId, statics.Add(block));
  }
  for (Block& block : all) {
    if (IsStatic(*block.step)) continue;
    const int subcaseId = block.places.front().subcaseId;
    const auto preload = preloads.find(subcaseId);
    if (preload != preloads.end() && !StaticBlocks::IsLoaded(block)) {
      // It has no load of its own, so it buckles under that of the static step and needs no
      // number to be kept free for one.
      block.links[Statsub] = preload->second;
      --block.number;
    } else {
      block.links[Statsub] = statics.Share(SplitOffLoads(block));
      if (preload != preloads.end()) block.links[StatsubPreload] = preload->second;
    }
    block.number += static_cast<int>(all.size());
    buckling.push_back(block);
  }
  statics.blocks.insert(statics.blocks.end(), buckling.begin(), buckling.end());
  WriteBlocks(model, 105, std::move(statics.blocks));
}

void WriteCaseControlSol106(Model& model) {
  Blocks blocks;
  for (Block& block : OneBlockEach(model)) {
    if (StepTypeOf(*block.step) == StepType::Frequency && block.places.front().stepNumber > 1) {
      AddModesToLoadStep(blocks, std::move(block));
    } else {
      blocks.push_back(std::move(block));
    }
  }
  WriteBlocks(model, 106, std::move(blocks));
}

void WriteCaseControlSol129(Model& model) {
  Blocks blocks = OneBlockEach(model);
  for (Block& block : blocks) {
    if (block.record[Tstep] != 0) block.record[Tstep] = std::max(block.number, 1);
  }
  WriteBlocks(model, 129, std::move(blocks));
}

void WriteCaseControlSol103(Model& model) { WriteCaseControlDynamic(model, 103); }
void WriteCaseControlSol108(Model& model) { WriteCaseControlDynamic(model, 108); }
void WriteCaseControlSol109(Model& model) { WriteCaseControlDynamic(model, 109); }
void WriteCaseControlSol111(Model& model) { WriteCaseControlDynamic(model, 111); }
void WriteCaseControlSol112(Model& model) { WriteCaseControlDynamic(model, 112); }
void WriteCaseControlSol153(Model& model) { WriteBlocks(model, 153, OneBlockEach(model)); }
void WriteCaseControlSol159(Model& model) { WriteBlocks(model, 159, OneBlockEach(model)); }

int WrittenSelectionOf(StepRef place, CaseKeyword keyword) {
  const std::optional<SubcaseKey> key = LookupExportStepMap(place);
  return key ? SubPartContext().exportSubcases.at(*key)[keyword] : 0;
}

std::vector<WrittenSelection> WrittenSelections(Model& model, CaseKeyword keyword) {
  std::vector<WrittenSelection> selections;
  for (const auto& [place, step] : AllSteps(model)) {
    const int id = WrittenSelectionOf(place, keyword);
    if (id != 0) selections.push_back({*step, id});
  }
  return selections;
}

std::vector<WrittenSelection> WrittenInitialTemperatures(Model& model) {
  std::vector<WrittenSelection> selections = WrittenSelections(model, TemperatureInitial);
  for (const WrittenSelection& ic : WrittenSelections(model, Ic)) selections.push_back(ic);
  if (const auto& shared = SubPartContext().sharedInitialTemperature) {
    selections.push_back({*FindStep(model, shared->first), shared->second});
  }
  return selections;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
