/*
 * Turns temperature cards into loads, initial conditions, SPC values and ambient temperatures, and
 * writes the model's temperature loads back as cards. TEMP and TEMPD share a record for each set,
 * which is resolved at the set's first card and tells which steps load, excite or start from it.
 * Temperatures held by SPC sets are stored by point, and GetAmbientTemperature later joins them
 * with the enforced ones. Card order matters: a TEMPD fills just the grids that no TEMP has named
 * so far, and a TEMP skips an ambient point just when its held value is already known. The maps
 * keep their contents until ResetTemperatures.
 */
#include "src/bdf/loads/temperatures.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/enforced_motion.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/loads/set_unions.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Where the cards of one TEMP and TEMPD set go. It can serve in several ways at once.
struct TemperatureSet {
  // Stays false in a deck with a heat step, as does the emptiness of the targets below, so there
  // the set can serve as a start alone.
  bool isThermalLoad = false;
  LoadTargets excited;
  Steps startingFromIt;
  int initialSetId = 0;          // made when it is first needed
  std::vector<int> loadedGrids;  // those that its TEMP cards name
  bool hasUniform = false;
};

std::map<int, TemperatureSet> temperatureSets;
// The inner key is the SPC set, so a point may be held at 20 in set 1 and at 50 in set 2 without a
// conflict.
std::unordered_map<int, AmbientTemperatures> SpcNodeValues;  // by point
// The inner key is the load set of a step. GetAmbientTemperature hands out references to these
// entries, which stay valid as points are added but not beyond ResetTemperatures.
std::unordered_map<int, AmbientByLoadSet> ambients;          // by point

void WarnOfUnusedSet(int sid) {
  std::vector<StepRef> steps;
  SubPartContext().FindTemperatureSubcases(sid, steps);
  if (steps.empty()) {
    Warn(Message::LoadSetNotSelected);
  } else {
    Warn("its subcase has no use for this temperature set; left out");
  }
}

// The uses of a set are looked up once, at its first card. Later cards get the stored record, so a
// set without a use is warned of once and not for each card.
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
  }
  if (!set.isThermalLoad && set.excited.empty() && set.startingFromIt.empty()) WarnOfUnusedSet(sid);
  return set;
}

// It takes the deck's id, unless a subcase's load set has that.
int EnsureInitialLoadSet(QxVmkDataObjectSet& model, int sid, TemperatureSet& set) {
  if (set.initialSetId != 0) return set.initialSetId;
  // With sid 5 and no load set 5, the new set is 5; if load set 5 exists, or the sid is not
  // positive, NextId supplies the id.
  const int id =
      sid > 0 && !FindLoadSetById(model, sid) ? sid : SubPartContext().NextId(IdKind::Load);
  auto& loadSet = CreateObject<QxVmkDataLoadSet>(model, "default", id);
  // Each step that starts from the set gets both the object and its id, so the two agree whatever
  // id was chosen above.
  for (const QxVmkDataAnalysisStep* step : set.startingFromIt) {
    if (QxVmkDataInitialCondition* initial = InitialConditionOf(*step)) {
      initial->SetInitialLoadSet(&loadSet);
      initial->SetInitLoadSetId(id);
    }
  }
  return set.initialSetId = id;
}

void LoadGrids(QxVmkDataObjectSet& model, int sid, const TemperatureSet& set,
               std::span<const int> grids, double temperature) {
  // One temperature stands for all the grids. The grids and the temperature are passed as views of
  // the caller's memory and of this parameter.
  const LoadValues given = {LoadType::Temperature, kBasicSystem, grids, {&temperature, 1}};
  if (set.isThermalLoad) MergeLoadValues(model, CaseKeyword::TemperatureLoad, sid, given);
  for (const QxLoadTarget& target : set.excited) AddLoadValues(model, target, given);
}

void AddTemperatureLoad(QxVmkDataObjectSet& model, int sid, int grid, double temperature) {
  // Resolved before the checks below, so an unused set is reported even if the grid itself is then
  // skipped.
  TemperatureSet& set = TemperatureSetOf(model, sid);
  // An ambient point starts at the temperature at which it is held.
  if (SubPartContext().IsMarkedId(grid) && SpcNodeValues.contains(grid)) return;
  if (!RequireGrid(model, grid)) return;
  LoadGrids(model, sid, set, {&grid, 1}, temperature);
  // Noted for a later TEMPD of the set, which must not load this grid a second time.
  set.loadedGrids.push_back(grid);
  if (set.startingFromIt.empty()) return;
  AddLoadValues(model, QxLoadTarget{EnsureInitialLoadSet(model, sid, set)},
                {LoadType::Temperature, kBasicSystem, {&grid, 1}, {&temperature, 1}});
}

// A load has no uniform temperature, so it goes to each grid that no TEMP names.
void AddUniformTemperature(QxVmkDataObjectSet& model, int sid, double temperature) {
  TemperatureSet& set = TemperatureSetOf(model, sid);
  // The exchange sets the flag and returns its old value, so the first TEMPD passes and a second
  // one is refused, even with the same temperature.
  if (std::exchange(set.hasUniform, true)) {
    return WarnAbout("TEMPD", sid, "the set has a uniform temperature already; left out");
  }
  if (set.isThermalLoad || !set.excited.empty()) {
    // set_difference needs both ranges in ascending order, while TEMP cards may name grids in any
    // order and repeatedly. With deck points 1, 2, 3, 4 and loaded grids 4, 2, 2, the others are 1
    // and 3.
    std::ranges::sort(set.loadedGrids);
    std::vector<int> others;
    std::ranges::set_difference(DeckPoints(), set.loadedGrids, std::back_inserter(others));
    std::erase_if(others, [&model](int point) { return !GetNodeCoordinates(model, point); });
    LoadGrids(model, sid, set, others, temperature);
  }
  if (set.startingFromIt.empty()) return;
  // Without a set of its own the start keeps the card's id, which a deck written again would
  // otherwise give a new one at every pass; a load set of that id would take its place.
  const bool keepsId = sid > 0 && !FindLoadSetById(model, sid);
  for (const QxVmkDataAnalysisStep* step : set.startingFromIt) {
    auto* initial = InitialConditionOf(*step);
    if (!initial) continue;
    initial->SetTemperature(temperature);
    // An id above 0 is left alone, since it may be that of the load set that TEMP cards filled.
    if (keepsId && initial->GetInitLoadSetId() <= 0) initial->SetInitLoadSetId(sid);
  }
  // Only a set tells a start at 0 degrees from one at the materials' reference temperatures.
  if (temperature == 0.0 && !HasHeatTransferStep(model)) EnsureInitialLoadSet(model, sid, set);
}

void SetSubcaseAmbientTemp(QxVmkDataObjectSet& model, int spcSet, double temperature) {
  for (QxVmkDataAnalysisStep* step : FindStepsSelecting(model, CaseKeyword::Spc, spcSet)) {
    step->SetAmbientTemp(temperature);
  }
}

// True just for the first value of a point in a set. After 20, another 20 returns false silently,
// and a 50 returns false with a warning; 20 stays in both cases.
bool RecordSpcValue(int spcSet, int point, double temperature) {
  const auto [held, isNew] = SpcNodeValues[point].try_emplace(spcSet, temperature);
  // Solvers differ on which of two temperatures of one point holds, so the one kept is named.
  if (!isNew && held->second != temperature) {
    std::ostringstream text;
    text << "point " << point << " is held at " << held->second << " and " << temperature
         << " in SPC set " << spcSet << "; the first holds";
    Warn(text.str());
  }
  return isNew;
}

std::vector<std::pair<int, double>> BoundaryTemperatures(const CardFields& fields) {
  enum { T1 = 3, G1, THRU };
  std::vector<std::pair<int, double>> temperatures;
  // This field is also the second temperature of the paired form, so the word is tested before the
  // field is read as a number.
  if (fields.Text(THRU) == "THRU") {
    for (const int point : ExpandPointList(fields.From(G1))) {
      temperatures.emplace_back(point, fields.Real(T1));
    }
    return temperatures;
  }
  // Fields 3 to 6 with 20.0, 7, 30.0, 8 give point 7 at 20 and point 8 at 30. A last temperature
  // with no point behind it is dropped.
  for (std::size_t i = 0; G1 + i < fields.Size(); i += 2) {
    temperatures.emplace_back(fields.Int(G1 + i), fields.Real(T1 + i));
  }
  return temperatures;
}

void WriteCardTEMP(const CollectedLoad& load) {
  CardWriter("TEMP", LoadBannerCount).Int(load.sid).Int(load.id).Real(load.values[0]).End();
}

void WriteHeldTemperature(const QxVmkDataObjectSet& model, const CollectedLoad& load) {
  // A held temperature is written once for each SPC set id found for the load, and not at all if
  // there is none.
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
  // Grid and temperature alternate from field 2 on; a last grid without a temperature field ends
  // the loop unread.
  for (std::size_t i = 0; T1 + i < fields->Size(); i += 2) {
    AddTemperatureLoad(*model, fields->Int(SID), fields->Int(G1 + i), fields->Real(T1 + i));
  }
  return true;
}

bool ReadCardTEMPD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID1 = 1, T1, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  // Each pair has a set id of its own: 1, 20.0, 2, 30.0 gives set 1 the temperature 20 and set 2
  // the temperature 30.
  for (std::size_t i = 0; T1 + i < fields->Size(); i += 2) {
    AddUniformTemperature(*model, fields->Int(SID1 + i), fields->Real(T1 + i));
  }
  return true;
}

bool ReadCardTEMPBC(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, TYPE, kFieldCount = 4 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  if (!RequireHeatTransfer(*model)) return true;
  const int sid = fields->Int(SID);
  fields->WarnOfUnknownWord(TYPE, "TYPE", {"STAT", "TRAN"}, "TRAN");
  for (const auto& [point, temperature] : BoundaryTemperatures(*fields)) {
    // Any other word, a blank one included, is treated as TRAN.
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
    // A repeated point stops here, so neither the ambient temperature nor the noted SPC value can
    // depart from the recorded one.
    if (!RecordSpcValue(spcSet, point, temperature)) continue;
    if (isScalar) {
      SetSubcaseAmbientTemp(model, spcSet, temperature);
    } else {
      NoteSpcValue(model, spcSet, {point, kTemperatureFreedom, temperature});
    }
  }
}

bool HoldsTemperature(int spcSet, int point) {
  // A lookup with the index operator would leave an empty entry, and GetAmbientTemperature would
  // then take the point as held and not throw.
  const auto held = SpcNodeValues.find(point);
  return held != SpcNodeValues.end() && held->second.contains(spcSet);
}

const AmbientByLoadSet& GetAmbientTemperature(QxVmkDataObjectSet& model, int point) {
  const auto held = SpcNodeValues.find(point);
  const EnforcedTemperature& enforced = EnforcedTemperatureOf(point);
  if (held == SpcNodeValues.end() && enforced.constantByLoadSet.empty()) {
    ThrowError(SubPartContext().IsMarkedId(point) ? Message::AmbientPointWithoutValue
                                                  : Message::AmbientGridWithoutValue);
  }
  AmbientByLoadSet& ambient = ambients[point];
  // The steps are worked through at the first call for a point, and later calls return that
  // result. Values recorded after the first call do not reach it, so the cards that hold
  // temperatures must be read before.
  if (!SubPartContext().ambientPoints.insert(point).second) return ambient;

  if (enforced.variesInTime) {
    WarnAbout("ambient point", point,
              "its change in time is left out of convection and radiation; its amplitude holds");
  }

  std::set<const QxVmkDataAnalysisStep*> holding;
  if (held != SpcNodeValues.end()) {
    for (const auto& [spcSet, temperature] : held->second) {
      // Must come before the loop, which uses the load set of each step as its key.
      EnsureSubcaseLoadSets(model, CaseKeyword::Spc, spcSet);
      for (QxVmkDataAnalysisStep* step : FindStepsSelecting(model, CaseKeyword::Spc, spcSet)) {
        // An enforced temperature outranks the SPC value: with 20 from the SPC and 50 enforced in
        // load set 3, a step with load set 3 gets 50 and the others 20.
        const auto given = enforced.constantByLoadSet.find(step->GetLoadSet());
        step->SetAmbientTemp(given == enforced.constantByLoadSet.end() ? temperature
                                                                       : given->second);
        ambient[step->GetLoadSet()] = step->GetAmbientTemp();
        holding.insert(step);
      }
    }
  }
  // Where no SPC of the step holds it, a TEMPBC or SPCD alone gives it its temperature in the
  // steps that it reaches.
  if (enforced.constantByLoadSet.empty()) return ambient;
  for (const auto& [place, step] : AllSteps(model)) {
    const auto given = enforced.constantByLoadSet.find(step->GetLoadSet());
    if (holding.contains(step) || given == enforced.constantByLoadSet.end()) continue;
    step->SetAmbientTemp(given->second);
    ambient[step->GetLoadSet()] = given->second;
  }
  return ambient;
}

bool RequireHeatTransfer(QxVmkDataObjectSet& model) {
  if (HasHeatTransferStep(model)) return true;
  Warn("the deck has no heat-transfer subcase; card left out");
  return false;
}

// The ambientPoints of SubPartContext must be reset along with these maps: a point still listed
// there would get an empty result from GetAmbientTemperature.
void ResetTemperatures() {
  temperatureSets.clear();
  SpcNodeValues = {};
  ambients = {};
}

bool WriteCardsTEMP(QxVmkDataObjectSet* model) {
  ForEachLoad(*model, LoadType::Temperature, [&](const CollectedLoad& load) {
    // Tested first, so a held temperature becomes an SPC whatever the step type is.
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
