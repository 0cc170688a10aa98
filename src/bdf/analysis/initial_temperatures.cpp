/*
 * Writes the initial temperatures set by set: WrittenInitialTemperatures gives the steps with
 * their set ids, and the first step of an id decides its uniform value and whether grid values go
 * with it.
 */
#include "src/bdf/analysis/initial_temperatures.h"

#include <map>

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/share/entries/load_entries.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

void WriteGridTemperatures(const QxVmkDataObjectSet& model, const QxVmkDataLoadSet& set, int sid) {
  const auto write = [sid](const LoadEntry& entry) {
    CardWriter card("TEMP", InitialTemperatureBannerCount);
    card.Int(sid).Int(entry.id).Real(entry.values[0]).End();
  };
  if (!CollectLoadFemData(model, set, LoadType::Temperature, LoadDomain::Static, write)) {
    WarnAbout("load set", set.id,
              "temperatures that are incomplete or given by region are not written");
  }
}

}  // namespace

void WriteInitialTemperatureCards(const QxVmkDataObjectSet& model) {
  std::map<int, double> written;
  for (const auto& [step, sid] : WrittenInitialTemperatures(model)) {
    const QxVmkDataInitialCondition& initial = *InitialConditionOf(step);
    const double uniform = initial.GetTemperature();
    // Steps may share a set id, which must get one TEMPD only. With set 5 at 20 and later at 30,
    // the card says 20, the second step brings the warning, and its grid values are skipped too.
    if (const auto [first, isNew] = written.try_emplace(sid, uniform); !isNew) {
      if (first->second != uniform) {
        WarnAbout("TEMPD", sid, "its steps differ in their initial temperature; the first holds");
      }
      continue;
    }
    // A load set with a positive id is passed over, as its TEMP cards would otherwise be written
    // twice.
    if (initial.GetInitLoadSetId() <= 0 && initial.GetInitialLoadSet()) {
      WriteGridTemperatures(model, *initial.GetInitialLoadSet(), sid);
    }
    CardWriter("TEMPD", InitialTemperatureBannerCount).Int(sid).Real(uniform).End();
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
