#include "src/bdf/coordinates/csys_sub_part.h"

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/coordinates/coordinate_systems.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranCsysFemSubPart::QxVmkNastranCsysFemSubPart()
    : QxVmkNastranFemSubPart("coordinate system kind") {
  SubPartContext().RegisterIdCounter(IdKind::CoordinateSystem, &idCounter);
  using enum CsysKind;
  importers = {
      {"CORD2C", std::bind_front(ReadCardCORD2, Cylindrical)},
      {"CORD2R", std::bind_front(ReadCardCORD2, Rectangular)},
      {"CORD2S", std::bind_front(ReadCardCORD2, Spherical)},
  };
  afterLastCard = [](QxVmkDataObjectSet&) { ReportWaitingSystems(); };
  for (const CsysKind kind : {Rectangular, Cylindrical, Spherical}) {
    exporters[Key(kind)] = [kind](QxVmkDataObjectSet* model) {
      return WriteCardCORD2(model, kind);
    };
  }
}

QxVmkNastranCsysFemSubPart::~QxVmkNastranCsysFemSubPart() {
  CoordinateSystemBannerCount.Reset();
  ClearWaitingSystems();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
