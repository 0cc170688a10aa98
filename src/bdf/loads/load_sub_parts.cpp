/*
 * Connects the names of constraint and load cards to the functions that read them, and the kinds
 * of the model to those that write them. Each of the two sub parts fills its tables and registers
 * its id counter when it is constructed. The readers and writers keep state outside these objects,
 * so the destructors clear it, and the next translation starts empty. Loads have a further step
 * after the last card, for results that depend on the whole deck.
 */
#include "src/bdf/loads/load_sub_parts.h"

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/combinations.h"
#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/distributed_loads.h"
#include "src/bdf/loads/dynamic_loads.h"
#include "src/bdf/loads/enforced_motion.h"
#include "src/bdf/loads/heat_exchange.h"
#include "src/bdf/loads/heat_input.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_targets.h"
#include "src/bdf/loads/multi_point_constraints.h"
#include "src/bdf/loads/nodal_loads.h"
#include "src/bdf/loads/set_unions.h"
#include "src/bdf/loads/single_point_constraints.h"
#include "src/bdf/loads/temperatures.h"
#include "src/bdf/share/framework/base_translator.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Covers temperatures and enforced motion too, although the load sub part reads their cards. State
// is therefore fully cleared only when both sub parts have been destroyed.
void ResetConstraintImportState() {
  ResetDeckPoints();
  ResetSetUnions();
  ResetEnforcedMotion();
  ResetTemperatures();
}

void ResetLoadImportState() {
  ResetLoadTargets();
  ResetBoundaryList();
  ResetHeatExchange();
}

void FinishLoadImport(QxVmkDataObjectSet& model) {
  FileSpcValues(model);
  WarnOfUnheldFreedoms(model);
  ReleaseSpcDofsForSpcd(model);
  WarnOfCombinedValues(model);
  WarnOfUnselectedDynamicLoads(model);
  // The ambient is the temperature that most convection and radiation loads of a step have, which
  // is known only once every card has been read.
  SetAmbientTemperaturesFromExchanges(model);
  WarnOfConvectionWithoutProperty();
  WarnOfUnusedRadiationMaterials();
}

}  // namespace

QxVmkNastranConstraintFemSubPart::QxVmkNastranConstraintFemSubPart()
    : QxVmkNastranFemSubPart("constraint kind") {
  // The context gets the address of a member, so ids of this kind can be drawn only while the sub
  // part lives.
  SubPartContext().RegisterIdCounter(IdKind::Constraint, &idCounter);
  importers = {
      {"SPC", ReadCardSPC}, {"SPCADD", ReadCardSPCADD}, {"SPC1", ReadCardSPC1},
      {"MPC", ReadCardMPC}, {"MPCADD", ReadCardMPCADD},
  };
  noteCard = {{"SPCADD", NoteSpcAddId}, {"MPCADD", NoteMpcAddId}};
  // Single point constraints come out as SPC1, whether SPC or SPC1 gave them.
  exporters = {
      {Key(ConstraintKind::SinglePoint), WriteCardsSPC1},
      {Key(ConstraintKind::MultiPoint), WriteCardsMPC},
  };
  cardOfKind = CardsOfKinds({
      {Key(ConstraintKind::SinglePoint), "SPC1"},
      {Key(ConstraintKind::MultiPoint), "MPC"},
  });
}

// The banner counter is a global that outlives the sub part, and without the reset the next deck
// would go on from the old count.
QxVmkNastranConstraintFemSubPart::~QxVmkNastranConstraintFemSubPart() {
  ConstraintBannerCount.Reset();
  ResetConstraintImportState();
}

QxVmkNastranLoadFemSubPart::QxVmkNastranLoadFemSubPart() : QxVmkNastranFemSubPart("load type") {
  SubPartContext().RegisterIdCounter(IdKind::Load, &idCounter);
  // Some names share a reader: DLOAD goes to that of LOAD, PLOADE1 to that of PLOADX1 and ACSRCE
  // to that of TLOAD2. A change to one of these readers affects both cards.
  importers = {
      {"SPCD", ReadCardSPCD},     {"FORCE", ReadCardFORCE},     {"ACCEL1", ReadCardACCEL1},
      {"MOMENT", ReadCardMOMENT}, {"QBDY1", ReadCardQBDY1},     {"QVOL", ReadCardQVOL},
      {"SLOAD", ReadCardSLOAD},   {"RFORCE", ReadCardRFORCE},   {"PLOAD1", ReadCardPLOAD1},
      {"PLOAD4", ReadCardPLOAD4}, {"PLOADX1", ReadCardPLOADX1}, {"PLOADE1", ReadCardPLOADX1},
      {"GRAV", ReadCardGRAV},     {"TEMP", ReadCardTEMP},       {"TEMPD", ReadCardTEMPD},
      {"TEMPBC", ReadCardTEMPBC}, {"CONV", ReadCardCONV},       {"PCONV", ReadCardPCONV},
      {"RADBC", ReadCardRADBC},   {"RADM", ReadCardRADM},       {"LOAD", ReadCardLOAD},
      {"DLOAD", ReadCardLOAD},    {"TLOAD1", ReadCardTLOAD1},   {"RLOAD1", ReadCardRLOAD1},
      {"RLOAD2", ReadCardRLOAD2}, {"TLOAD2", ReadCardTLOAD2},   {"ACSRCE", ReadCardTLOAD2},
  };
  afterLastCard = FinishLoadImport;
  // LOAD and DLOAD are noted by the same function, and the keyword keeps a LOAD and a DLOAD with
  // equal ids apart.
  noteCard = {
      {"LOAD", [](const auto& card) { NoteCombinationId(CaseKeyword::Load, card.GetId()); }},
      {"DLOAD", [](const auto& card) { NoteCombinationId(CaseKeyword::Dload, card.GetId()); }},
  };
  using enum LoadType;
  // WriteCardsLOAD has to run after the other writers, since it joins the SIDs that they leave in
  // LoadExportContext while they write. Translations and rotations have separate writers, and
  // accelerations go to ACCEL1 while angular motions go to SPCD.
  exporters = {
      {Key(Gravity), WriteCardsGRAV},
      {Key(Force), WriteCardsFORCE},
      {Key(Moment), WriteCardsMOMENT},
      {Key(Displacement), WriteCardsSPCDDisplacement},
      {Key(RotDisplacement), WriteCardsSPCDRotDisplacement},
      {Key(Velocity), WriteCardsSPCDVelocity},
      {Key(RotVelocity), WriteCardsSPCDRotVelocity},
      {Key(Acceleration), WriteCardsACCEL1},
      {Key(RotAcceleration), WriteCardsSPCDRotAcceleration},
      {Key(LineForce), WriteCardsPLOAD1Force},
      {Key(LineMoment), WriteCardsPLOAD1Moment},
      {Key(FacePressure), WriteCardsPLOAD4},
      {Key(AngularAcceleration), WriteCardsRFORCEAcceleration},
      {Key(AngularVelocity), WriteCardsRFORCEVelocity},
      {Key(Temperature), WriteCardsTEMP},
      {Key(NodalHeatGeneration), WriteCardsSLOAD},
      {Key(FaceHeatFlux), WriteCardsQBDY1},
      {Key(FaceConvection), WriteCardsCONV},
      {Key(FaceRadiation), WriteCardsRADBC},
      {Key(VolumeHeatGeneration), WriteCardsQVOL},
      {Key(Combination), WriteCardsLOAD},
  };
}

QxVmkNastranLoadFemSubPart::~QxVmkNastranLoadFemSubPart() {
  LoadBannerCount.Reset();
  ResetLoadImportState();
  // The export context is a static object, so terms and SIDs of this deck would otherwise turn up
  // in the LOAD and DLOAD cards of the next one.
  LoadExportContext().Clear();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
