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
  // A deck is read again card name by card name, and its systems all in the basic system, so the
  // order in which they were first made, one given in another, is not the one that it comes back
  // in.
  cardOfKind = CardsOfKinds(
      {{Key(Rectangular), "CORD2R"}, {Key(Cylindrical), "CORD2C"}, {Key(Spherical), "CORD2S"}});
}

QxVmkNastranCsysFemSubPart::~QxVmkNastranCsysFemSubPart() {
  CoordinateSystemBannerCount.Reset();
  ClearWaitingSystems();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
