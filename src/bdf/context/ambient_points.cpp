/*
 * Keeps one scalar point per set of ambient temperatures, recorded in the shared context so that a
 * repeated request writes no cards.
 */
#include "src/bdf/context/ambient_points.h"

#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

int WriteAmbientPoint(const AmbientTemperatures& temperatures) {
  QxVmkNastranSubPartContext& context = SubPartContext();
  const auto known = context.writtenAmbientPoints.find(temperatures);
  if (known != context.writtenAmbientPoints.end()) return known->second;

  const int point = context.NextId(IdKind::Node);
  CardWriter("SPOINT").Int(point).End();
  for (const auto& [spcSet, temperature] : temperatures) {
    // A scalar point has one degree of freedom, given here as 1.
    CardWriter("SPC").Int(spcSet).Int(point).Int(1).Real(temperature).End();
  }
  return context.writtenAmbientPoints[temperatures] = point;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
