// What the sub-parts of one call share: id counters, the case control, and a few id maps.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/structural/analysis.h"
#include "src/bdf/context/deck_tables.h"
#include "src/bdf/context/set_selections.h"
#include "src/bdf/context/subcase_record.h"
#include "src/bdf/share/framework/sub_part.h"
#include "src/bdf/share/steps/step_registry.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

enum class IdKind {
  Function,
  CoordinateSystem,
  Region,
  Material,
  AnalysisStep,
  Node,
  Property,
  Element,
  Constraint,
  Load,
  Contact,
};

// The temperature of an ambient point, by the SPC set that holds it.
using AmbientTemperatures = std::map<int, double>;

enum class SolutionKind {
  Statics = 1,
  Modes,
  Buckling,
  NonlinearStatics,
  DirectComplexModes,
  DirectFrequency,
  DirectTransient,
  ModalComplexModes,
  ModalFrequency,
  ModalTransient,
  NonlinearTransient,
  SteadyHeat,
  TransientHeat,
  GeneralNonlinear,
};

struct QxVmkNastranCaseControlTables {
  static const std::map<int, SolutionKind> solKinds;             // by SOL number
  static const std::map<CaseKeyword, std::string> keywordNames;  // as they are written
  static const std::map<std::string, CaseKeyword> keywordIds;    // as they are read

  std::map<SubcaseKey, SubcaseRecord> subcases;        // as the deck gave them
  std::map<SubcaseKey, SubcaseRecord> exportSubcases;  // as they were written
  int solNumber = 0;
  int exportSolNumber = 0;

  // The step whose initial temperature is selected above the subcases, and under which id.
  std::optional<std::pair<StepRef, int>> sharedInitialTemperature;

  // The ids that the written case control selects in place of the model's own, and the SID of the
  // static loads of a set that a LOAD card joins to a GRAV, ACCEL1 or RFORCE.
  std::map<int, int> loadIdRemap;                // by load set
  std::map<int, int> temperatureLoadIdRemap;     // by load set
  std::map<int, int> initialTemperatureIdRemap;  // by subcase
};

class QxVmkNastranSubPartContext : public QxVmkNastranCaseControlTables {
 public:
  static QxVmkNastranSubPartContext& Instance();
  void Clear();

  void RegisterIdCounter(IdKind kind, IdCounter* counter) { idCounters[Key(kind)] = counter; }
  int NextId(IdKind kind) { return idCounters[Key(kind)]->Next(); }
  int LargestId(IdKind kind) const { return idCounters[Key(kind)]->Largest(); }

  // The id in field 1 of every card is reserved already.
  void ReserveId(IdKind kind, int id) { idCounters[Key(kind)]->Reserve(id); }

  // Reserves every id of the model, and completes the id-index dictionaries.
  void SeedIdCounters(const QxVmkDataObjectSet& model);

  void SetSolNumber(int number) { solNumber = number; }

  // The steps of all subcases of the deck that select the value, each once, by subcase number.
  // Ask only once the records are complete.
  std::vector<StepRef> FindSubcasesByKeyword(CaseKeyword keyword, int value);

  // True when the steps select the set as an initial temperature and none does as a load.
  bool FindTemperatureSubcases(int setId, std::vector<StepRef>& steps);

  // Made on first use, which must follow SeedIdCounters.
  const SetSelections& GetSetSelections(const QxVmkDataObjectSet& model);

  // What a step's SPC, MPC, DLOAD, LOAD and TEMPERATURE(LOAD) lines select; 0, for no line, when
  // the deck will hold no card of the set.
  int GetSpcSetIdForCase(const QxVmkDataObjectSet& model, const QxVmkDataAnalysisStep& step);
  int GetMpcSetIdForCase(const QxVmkDataObjectSet& model, const QxVmkDataAnalysisStep& step);
  int GetDynamicLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                 const QxVmkDataAnalysisStep& step);
  int GetStaticLoadSetIdForCase(const QxVmkDataObjectSet& model, const QxVmkDataAnalysisStep& step);
  int GetTemperatureLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                     const QxVmkDataAnalysisStep& step);
  int GetOrAllocStaticLoadSetId(int loadSetId);
  // The SID of a load set's temperatures: its own id where no LOAD or DLOAD takes that.
  int GetOrAllocTemperatureLoadSetId(const QxVmkDataObjectSet& model, int loadSetId);
  int GetOrAllocInitialTemperatureSetId(int subcaseId);

  // The displacement system (CD) of a grid as read, 0 for a scalar point; the first one stays.
  void AddIdMapping(int nodeId, int systemId) { idMap.try_emplace(nodeId, systemId); }
  int GetMappedId(int nodeId) const;  // warns, and gives 0, for an unknown point
  const std::unordered_map<int, int>& GetIdMap() const { return idMap; }

  // The functions that tables became whose own ids were taken, and the ids that they got.
  std::map<std::pair<TableFamily, int>, int> movedTableIds;
  std::set<int> madeTableIds;

  // The functions that hold factors of a material constant.
  std::set<int> factorTableIds;

  // A short deck can name a long table very often. False once the copies would exhaust memory.
  bool MayCopyTablePoints(std::size_t count);

  // The scalar points of the deck.
  void MarkIds(const std::vector<int>& ids) { markedIds.insert(ids.begin(), ids.end()); }
  bool IsMarkedId(int id) const { return markedIds.contains(id); }
  const std::set<int>& GetMarkedIds() const { return markedIds; }

  // The boundary elements that name each radiation material, and the material of each side of one
  // (0 for none).
  struct RadiationSides {
    int front = 0;
    int back = 0;
  };
  void AddRadiationSides(int boundaryId, RadiationSides sides);
  const std::map<int, std::vector<int>>& GetIdGroups() const { return idGroups; }
  RadiationSides GetRadiationSides(int boundaryId) const;

  // The PARAMs of a deck with case control, by name, and whether it brought radiation to the model.
  std::map<std::string, double> deckParams;
  bool deckRadiates = false;

  // The points of the deck that serve as ambient points, and those written as such.
  std::set<int> ambientPoints;
  std::map<AmbientTemperatures, int> writtenAmbientPoints;

  // The table of 1 that the dynamic loads without a table of their own name, once it is known
  // whether any does; 0 when none does.
  std::optional<int> constantLoadTableId;

 private:
  int GetOrAlloc(std::map<int, int>& remap, int key);

  std::array<IdCounter*, Key(IdKind::Contact) + 1> idCounters{};
  std::map<std::pair<CaseKeyword, int>, std::vector<SubcaseKey>> selections;
  std::optional<SetSelections> setSelections;
  std::unordered_map<int, int> idMap;
  std::size_t copiedTablePoints = 0;
  std::set<int> markedIds;
  std::map<int, std::vector<int>> idGroups;
  std::map<int, RadiationSides> radiationSides;
};

inline QxVmkNastranSubPartContext& SubPartContext() {
  return QxVmkNastranSubPartContext::Instance();
}

// These two translate no card; they only own an id counter.
class QxVmkNastranRegionFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranRegionFemSubPart();
};

class QxVmkNastranContactFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranContactFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
