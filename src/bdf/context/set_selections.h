// Under which ids the loads and constraints of each step are written. The case control comes before
// their cards, so it and their writers both go by this plan.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "src/bdf/share/entries/load_entries.h"
#include "src/bdf/share/steps/steps.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// How a load reaches its subcase.
enum class LoadRoute {
  Static,         // LOAD
  Inertia,        // LOAD; a GRAV, ACCEL1 or RFORCE shares its SID with no other card
  Dynamic,        // DLOAD
  ThermalLoad,    // TEMPERATURE(LOAD)
  ConstraintSet,  // SPC, with the value when there is one
};

// A GRAV or RFORCE card holds one entry, and shares its SID with no other card.
bool HasCardToItself(LoadType type);

// Sorts the entries of one set and type onto GRAV, ACCEL1 or RFORCE cards. Only an ACCEL1 lists
// grids, so only entries of the same acceleration share a card, which names no grid twice.
class InertiaCards {
 public:
  explicit InertiaCards(LoadType type = LoadType::Gravity)
      : gridsShareACard_(type == LoadType::Acceleration) {}

  // Cards are counted from 0 as they are needed.
  std::size_t Add(const LoadEntry& entry);
  std::size_t Count() const { return count_; }

 private:
  struct Vector {
    std::vector<std::size_t> cards;
    std::map<int, std::size_t> usesOfGrid;
  };

  bool gridsShareACard_;
  std::map<std::pair<int, LoadEntry::Values>, Vector> vectors_;
  std::size_t count_ = 0;
};

// A load set as its static steps use it, or as its dynamic ones do.
struct LoadSetUse {
  // False when something has no card and was passed over.
  bool Collect(const QxVmkDataObjectSet& model, LoadType type,
               const std::function<void(const LoadEntry&)>& visit) const;
  LoadRoute RouteOf(LoadType type, const LoadEntry& entry) const;

  // Whether a motion is written as an SPCD, which needs an SPC1.
  bool IsEnforced(LoadType type, const LoadEntry& entry) const;

  // How many SIDs its static loads need. A LOAD card joins two or more.
  int StaticSidCount() const;

  // False for a modal response without dynamic loads, which takes its loads from its DLOAD alone:
  // a subcase of one that selects temperatures and no DLOAD reads back as a static subcase.
  bool AppliesTemperatures() const;

  // Fills the routes and counts the inertia cards.
  void FindRoutes(const QxVmkDataObjectSet& model);

  const QxVmkDataLoadSet* set = nullptr;
  StepType stepType = StepType::None;
  bool isInitial = false;  // its temperatures are initial ones and no load
  bool allHaveSpcSet = true;
  std::set<LoadRoute> routes;
  std::size_t inertiaCardCount = 0;

 private:
  // Whether an enforced displacement goes onto the SPC card. An SPCD has to be selected by the
  // subcase's LOAD itself, as some solvers do not combine it through a LOAD card, and a GRAV,
  // ACCEL1 or RFORCE beside it needs a LOAD card.
  bool HoldsItsValue(LoadType type) const;
};

class SetSelections {
 public:
  explicit SetSelections(const QxVmkDataObjectSet& model);

  // In the order of the steps.
  const std::vector<LoadSetUse>& Uses() const { return uses_; }
  const LoadSetUse* UseOf(const QxVmkDataAnalysisStep& step) const;

  // Whether the cards of a load set's loads, or the LOAD or DLOAD that joins them, have its id.
  bool WritesOwnId(int loadSetId) const;
  // Whether a step has the set as its load set or as its initial temperatures.
  bool IsUsed(const QxVmkDataLoadSet& set) const { return usedSets_.contains(&set); }

  // 0 when there will be no card.
  int SpcSetOf(const QxVmkDataAnalysisStep& step) const;
  int MpcSetOf(const QxVmkDataAnalysisStep& step) const;

  // The ids under which the constraints of a set are written; none for a set that no step takes
  // them from. The cards of an SPC set hold for every subcase that selects it, so steps whose loads
  // add different cards to one set select copies of it. Steps that end up with the same cards
  // select one set, as some solvers take only one.
  std::optional<std::vector<int>> SpcIdsOf(const QxVmkDataObject& set) const;
  const std::set<int>& SpcSetsOfLoadSet(int loadSetId) const {
    return spcSetsOfLoadSet_.at(loadSetId);
  }

 private:
  void FindUses(const QxVmkDataObjectSet& model);
  void PlanSpcSets(const QxVmkDataObjectSet& model);

  std::vector<LoadSetUse> uses_;
  std::set<const QxVmkDataLoadSet*> usedSets_;
  std::map<const QxVmkDataAnalysisStep*, std::size_t> useOfStep_;
  std::map<const QxVmkDataAnalysisStep*, int> spcSetOfStep_;
  std::map<int, std::vector<int>> spcIdsOfSet_;
  std::map<int, std::set<int>> spcSetsOfLoadSet_;  // 0 stands for a step without one
  std::set<int> mpcSets_;
};

// How an entry of the step's load set would be written when that step is its only user; none when
// the step has no load set. For what the import says of the deck that it will come back as.
std::optional<LoadRoute> PlannedRouteOf(const QxVmkDataObjectSet& model,
                                        const QxVmkDataAnalysisStep& step, LoadType type,
                                        const LoadEntry& entry);

// The set that holds a step's initial temperatures, or null.
const QxVmkDataLoadSet* InitialLoadSetOf(const QxVmkDataObjectSet& model,
                                         const QxVmkDataAnalysisStep& step);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
