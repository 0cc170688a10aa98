#include "src/bdf/loads/temperatures.h"

#include <map>
#include <unordered_map>

#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/enforced_motion.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/loads/set_unions.h"
#include "src/bdf/share/geometry.h"
#include "src/bdf/share/lookup.h"
#include "src/bdf/share/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Where the cards of one TEMP and TEMPD set go. It can serve in several ways at once.
struct TemperatureSet {
  bool isThermalLoad = false;
  LoadTargets excited;
  Steps startingFromIt;
  int initialSetId = 0;  // made with the first TEMP
};

std::map<int, TemperatureSet> temperatureSets;
std::unordered_map<int, AmbientTemperatures> SpcNodeValues;  // by point

void WarnOfUnusedSet(int sid) {
  std::vector<StepRef> steps;
  SubPartContext().FindTemperatureSubcases(sid, steps);
  if (steps.empty()) {
    Warn(Message::LoadSetNotSelected);
  } else {
    Warn("its subcase has no use for this temperature set; left out");
  }
}

TemperatureSet& TemperatureSetOf(QxVmkDataObjectSet& model, int sid) {
  const auto [known, isNew] = temperatureSets.try_emplace(sid);
  TemperatureSet& set = known->second;
  if (!isNew) return set;
  const MessageSubject subject("temperature set", sid);
  set.startingFromIt = FindStepsSelecting(model, CaseKeyword::TemperatureInitial, sid);
  // In a heat step a temperature load would hold its grids at their temperatures.
  if (!HasHeatTransferStep(model)) {
    set.isThermalLoad = !FindStepsSelecting(model, CaseKeyword::TemperatureLoad, sid).empty();
    set.excited = ResolveDynamicTargets(model, sid);
    if (!set.startingFromIt.empty()) {
      Warn(
          "the initial temperature of a structural solution is not written; the materials' "
          "reference temperatures take its place");
    }
  }
  if (!set.isThermalLoad && set.excited.empty() && set.startingFromIt.empty()) WarnOfUnusedSet(sid);
  return set;
}

// It takes the deck's id, unless a subcase's load set has that.
int CreateInitialLoadSet(QxVmkDataObjectSet& model, int sid, const Steps& steps) {
  const int id =
      sid > 0 && !FindLoadSetById(model, sid) ? sid : SubPartContext().NextId(IdKind::Load);
  auto& set = CreateObject<QxVmkDataLoadSet>(model, "default", id);
  for (const QxVmkDataAnalysisStep* step : steps) {
    if (QxVmkDataInitialCondition* initial = InitialConditionOf(*step)) {
      initial->SetInitialLoadSet(&set);
      initial->SetInitLoadSetId(id);
    }
  }
  return id;
}

void AddTemperatureLoad(QxVmkDataObjectSet& model, int sid, int grid, double temperature) {
  TemperatureSet& set = TemperatureSetOf(model, sid);
  // An ambient point starts at the temperature at which it is held.
  if (SubPartContext().IsMarkedId(grid) && SpcNodeValues.contains(grid)) return;
  if (!RequireGrid(model, grid)) return;
  const LoadValues given = {LoadType::Temperature, kBasicSystem, {&grid, 1}, {&temperature, 1}};
  if (set.isThermalLoad) MergeLoadValues(model, CaseKeyword::TemperatureLoad, sid, given);
  for (const QxLoadTarget& target : set.excited) AddLoadValues(model, target, given);
  if (set.startingFromIt.empty()) return;
  if (set.initialSetId == 0) {
    set.initialSetId = CreateInitialLoadSet(model, sid, set.startingFromIt);
  }
  AddLoadValues(model, QxLoadTarget{set.initialSetId}, given);
}

void SetSubcaseAmbientTemp(QxVmkDataObjectSet& model, int spcSet, double temperature) {
  for (QxVmkDataAnalysisStep* step : FindStepsSelecting(model, CaseKeyword::Spc, spcSet)) {
    step->SetAmbientTemp(temperature);
  }
}

bool RecordSpcValue(int spcSet, int point, double temperature) {
  return SpcNodeValues[point].try_emplace(spcSet, temperature).second;
}

std::vector<std::pair<int, double>> BoundaryTemperatures(const CardFields& fields) {
  enum { T1 = 3, G1, THRU };
  std::vector<std::pair<int, double>> temperatures;
  if (fields.Text(THRU) == "THRU") {
    for (const int point : ExpandPointList(fields.From(G1))) {
      temperatures.emplace_back(point, fields.Real(T1));
    }
    return temperatures;
  }
  for (std::size_t i = 0; G1 + i < fields.Size(); i += 2) {
    temperatures.emplace_back(fields.Int(G1 + i), fields.Real(T1 + i));
  }
  return temperatures;
}

void WriteCardTEMP(const CollectedLoad& load) {
  CardWriter("TEMP", LoadBannerCount).Int(load.sid).Int(load.id).Real(load.values[0]).End();
}

void WriteHeldTemperature(const QxVmkDataObjectSet& model, const CollectedLoad& load) {
  for (const int spcSet : LoadExportContext().FindSpcSetId(model, load.sid)) {
    CardWriter("SPC", LoadBannerCount).Int(spcSet).Int(load.id).Int(1).Real(load.values[0]).End();
  }
}

void WriteInitialConditionTEMP(const QxVmkDataObjectSet& model) {
  QxLoadExportCollector(model, LoadType::Temperature, WriteCardTEMP).CollectInitialConditionLoads();
}

}  // namespace

bool ReadCardTEMP(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, G1, T1, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  for (std::size_t i = 0; T1 + i < fields->Size(); i += 2) {
    AddTemperatureLoad(*model, fields->Int(SID), fields->Int(G1 + i), fields->Real(T1 + i));
  }
  return true;
}

bool ReadCardTEMPD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID1 = 1, T1, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  for (std::size_t i = 0; T1 + i < fields->Size(); i += 2) {
    const int sid = fields->Int(SID1 + i);
    const TemperatureSet& set = TemperatureSetOf(*model, sid);
    if (set.isThermalLoad || !set.excited.empty()) {
      WarnAbout("TEMPD", sid,
                "a uniform temperature load is left out; only the grids on TEMP cards keep theirs");
    }
    // The initial condition is the only place that the model has for a uniform temperature.
    const Steps& steps = set.isThermalLoad && set.startingFromIt.empty()
                             ? FindStepsSelecting(*model, CaseKeyword::TemperatureLoad, sid)
                             : set.startingFromIt;
    for (const QxVmkDataAnalysisStep* step : steps) {
      if (auto* initial = InitialConditionOf(*step)) initial->SetTemperature(fields->Real(T1 + i));
    }
  }
  return true;
}

bool ReadCardTEMPBC(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, TYPE, kFieldCount = 4 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  if (!RequireHeatTransfer(*model)) return true;
  const int sid = fields->Int(SID);
  for (const auto& [point, temperature] : BoundaryTemperatures(*fields)) {
    if (fields->Text(TYPE) == "STAT") {
      HoldTemperature(*model, sid, point, temperature);
    } else {
      EnforceTemperature(*model, sid, point, temperature);
    }
  }
  return true;
}

void HoldTemperature(QxVmkDataObjectSet& model, int sid, int point, double temperature) {
  const std::vector<int>& spcSets = ExpandSpcAddSet(model, sid);
  const bool isScalar = SubPartContext().IsMarkedId(point);
  if (spcSets.empty() || (!isScalar && !RequireGrid(model, point))) return;
  for (const int spcSet : spcSets) {
    if (!RecordSpcValue(spcSet, point, temperature)) continue;
    if (isScalar) {
      SetSubcaseAmbientTemp(model, spcSet, temperature);
    } else {
      NoteSpcValue(model, spcSet, {point, kTemperatureFreedom, temperature});
    }
  }
}

const AmbientTemperatures& GetAmbientTemperature(QxVmkDataObjectSet& model, int point) {
  const auto held = SpcNodeValues.find(point);
  if (held == SpcNodeValues.end()) {
    ThrowError(SubPartContext().IsMarkedId(point) ? Message::AmbientPointWithoutValue
                                                  : Message::AmbientGridWithoutValue);
  }
  if (SubPartContext().ambientPointTemperatures.try_emplace(point, held->second).second) {
    for (const auto& [spcSet, temperature] : held->second) {
      SetSubcaseAmbientTemp(model, spcSet, temperature);
    }
  }
  return held->second;
}

bool RequireHeatTransfer(QxVmkDataObjectSet& model) {
  if (HasHeatTransferStep(model)) return true;
  Warn("the deck has no heat-transfer subcase; card left out");
  return false;
}

void ResetTemperatures() {
  temperatureSets.clear();
  SpcNodeValues = {};
}

bool WriteCardsTEMP(QxVmkDataObjectSet* model) {
  ForEachLoad(*model, LoadType::Temperature, [&](const CollectedLoad& load) {
    if (load.route == LoadRoute::ConstraintSet) {
      WriteHeldTemperature(*model, load);
    } else if (load.use->stepType == StepType::TransientHeat) {
      CardWriter card("TEMPBC", LoadBannerCount);
      card.Int(load.sid).Text("TRAN").Real(load.values[0]).Int(load.id).End();
    } else {
      WriteCardTEMP(load);
    }
  });
  WriteInitialConditionTEMP(*model);
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
