// What every load writer starts from: the entries of its load type, each with the SID of its card.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "src/bdf/context/set_selections.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter LoadBannerCount("LOAD");
inline SectionCounter ConstraintBannerCount("CONSTRAINT");

// Some of the freedoms of each grid, in each of several sets.
class FreedomsBySet {
 public:
  int Of(int setId, int grid) const;

  // Gives those of the freedoms that were not there yet.
  int Add(int setId, int grid, int freedoms);

 private:
  std::unordered_map<std::uint64_t, int> masks_;
};

// What the writers leave for each other, above all for the one of LOAD and DLOAD, which runs last.
class QxVmkNastranLoadExportContext {
 public:
  using Terms = std::map<int, std::vector<int>>;  // by the SID of the combination

  static QxVmkNastranLoadExportContext& Instance();
  void Clear() { *this = {}; }

  void AddDloadTerm(int loadSetId, int cardId, int exciteId);
  void AddSeparateLoadSid(const LoadSetUse& use, int separateSid);
  void AddStaticLoadSid(int loadSetId, int sid);  // where a LOAD card joins it to others
  const Terms& GetLoadTerms() const { return loadTerms; }
  const Terms& GetDloadTerms() const { return dloadTerms; }

  // The SPC sets of the steps that a written load card reaches.
  const std::vector<int>& FindSpcSetId(const QxVmkDataObjectSet& model, int sid);

  FreedomsBySet writtenSpc1;

 private:
  Terms dloadTerms;
  Terms loadTerms;
  std::map<int, int> loadSetOfSid;          // by the SID of an excitation or of joined static loads
  std::map<int, std::vector<int>> spcSets;  // by load set
};

inline QxVmkNastranLoadExportContext& LoadExportContext() {
  return QxVmkNastranLoadExportContext::Instance();
}

struct CollectedLoad : LoadEntry {
  int sid = 0;  // the load set's id for a card that goes under an SPC set
  LoadRoute route = LoadRoute::Static;
  const LoadSetUse* use = nullptr;  // null for an initial temperature
  bool enforced = false;
};

// Writes the TLOAD1 and RLOAD2 cards of dynamic loads on the way.
class QxLoadExportCollector {
 public:
  using Visitor = std::function<void(const CollectedLoad&)>;

  QxLoadExportCollector(const QxVmkDataObjectSet& model, LoadType type, Visitor visit)
      : model_(model), type_(type), visit_(std::move(visit)) {}

  // Those of every step's load set, each set once.
  void CollectLoadsOfType();

  // Those of the selected initial sets that have an id, each set once.
  void CollectInitialConditionLoads();

 private:
  // Entries that agree in all of these share a TLOAD1 or an RLOAD2.
  using Excitation = std::tuple<int, int, std::size_t, double>;

  void CheckLoadSetStepType(const QxVmkDataLoadSet& set) const;
  void CollectLoadIds(const LoadSetUse& use);
  int CollectStaticLoadIds(const CollectedLoad& load);
  int AssignDynamicLoadIds(int loadSetId, int magnitudeFunction);
  int MagnitudeTable(int magnitudeFunction) const;
  void WriteFrequencyLoads(int loadSetId, const CollectedLoad& load);

  const QxVmkDataObjectSet& model_;
  LoadType type_;
  Visitor visit_;
  std::set<int> thermalSets_;

  // Of the load set at hand.
  InertiaCards inertiaCards_;
  std::vector<int> separateSids_;  // by inertia card
  std::map<Excitation, int> exciteIds_;
};

inline void ForEachLoad(const QxVmkDataObjectSet& model, LoadType type,
                        QxLoadExportCollector::Visitor visit) {
  QxLoadExportCollector(model, type, std::move(visit)).CollectLoadsOfType();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
