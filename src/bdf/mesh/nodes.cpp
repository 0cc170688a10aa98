/*
 * Reads and writes grids and scalar points. A grid's place goes to the node set in the basic
 * system, while its displacement system is recorded in the shared context. Scalar points add no
 * node: they are marked in the context and their ids reserved. On export the displacement systems
 * are worked out from the model, and a scalar point is written only to carry ambient temperatures.
 * After import, a last check compares what the context recorded with what the model can give back.
 */
#include "src/bdf/mesh/nodes.h"

#include <algorithm>
#include <set>
#include <vector>

#include "src/bdf/context/ambient_points.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/heat_exchange.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/entries/grid_systems.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

bool WriteCardGRID(const QxVmkDataObjectSet& model) {
  const GridSystems systems(model);
  for (const auto* nodes : ObjectsOf<QxVmkDataMeshNodeSet>(model)) {
    const QxVmkGroupInt32 ids = nodes->GetIdGroup();
    // Each id needs three coordinates. A set with too few ends the export of grids, though the
    // sets before it are already written.
    if (nodes->GetValueGroup().Size() < 3 * ids.Size()) return false;
    // Row 2 takes values 6 to 8. They are basic coordinates, hence the basic system as CP.
    for (std::size_t row = 0; row < ids.Size(); ++row) {
      const int id = ids.Get(row, 0);
      CardWriter("GRID", NodeCardCount)
          .Int(id)
          .Int(kBasicSystem)
          .Reals(ToArray<3>(nodes->GetValueGroup(), 3 * row))
          .Int(systems.Of(id))
          .End();
    }
  }
  for (const int id : systems.Disputed()) {
    WarnAbout("GRID", id,
              "its constraints, motions, springs or rigid elements have different displacement "
              "systems; one CD is written, so some of them act in other directions");
  }
  return true;
}

// One point carries the ambient temperature of every step, in the SPC set of that step.
void WriteCardSPOINT(const QxVmkDataObjectSet& model) {
  AmbientTemperatures temperatures;
  bool anyGiven = false;
  for (const auto& [place, step] : AllSteps(model)) {
    // A step with convection or radiation has the ambient that the deck read again gives it.
    const std::optional<double> exchanged = AmbientOfExchanges(model, *step);
    const double ambient = exchanged.value_or(step->GetAmbientTemp());
    const bool given = !IsZero(ambient);
    if (const int spcSet = SubPartContext().GetSpcSetIdForCase(model, *step); spcSet != 0) {
      double& temperature = temperatures[spcSet];
      // The first ambient that is not zero holds for the SPC set. With ambients 0, 20 and 30 in
      // steps of one set, the second step stores 20, and the third warns and leaves it at 20.
      if (IsZero(temperature)) temperature = ambient;
      if (given && temperature != ambient) {
        WarnAbout("subcase", place.subcaseId,
                  "it gets the ambient temperature of an earlier step with the same SPC set");
      }
      anyGiven |= given;
    } else if (given && !exchanged) {  // the convection and radiation report their own
      const MessageSubject subject("subcase", place.subcaseId);
      Warn(Message::AmbientWithoutSpcSet);
    }
  }
  // Without an ambient in a step that has an SPC set, the deck gets no scalar point for it.
  if (anyGiven) WriteAmbientPoint(temperatures);
}

}  // namespace

void AppendNode(QxVmkDataObjectSet& model, int id, const Vec3& position) {
  QxVmkDataMeshNodeSet* nodes = FindNodeSet(model);
  if (!nodes) nodes = &CreateObject<QxVmkDataMeshNodeSet>(model, "default");
  if (nodes->GetIdIndexDict().HasKey(id)) Warn("another grid has this id");
  // The index is the number of ids so far, so it must be taken before the id is appended. With
  // four nodes stored, the new one gets index 4 and its coordinates become values 12 to 14.
  nodes->InsertIdIndexDict(id, static_cast<int>(nodes->GetIdGroup().Size()));
  nodes->GetIdGroup().PushBack(id);
  Append(nodes->GetValueGroup(), position);
}

bool ReadCardGRID(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { ID = 1, CP, X1, X2, X3, CD, PS, SEID };
  // The card may end after CD, since PS and SEID are only looked at to warn that they are dropped.
  const auto fields = OpenCard(card, PS);
  if (!fields) return false;
  const int id = fields->RequiredInt(ID);
  const int displacementSystem = fields->RequiredInt(CD);
  const Vec3 given = {fields->RequiredReal(X1), fields->RequiredReal(X2), fields->RequiredReal(X3)};
  const Vec3 position = TransformPoint(*model, fields->RequiredInt(CP), given, kBasicSystem);
  if (fields->AnyGiven(PS)) Warn("the permanent constraint PS is left out");
  if (fields->AnyGiven(SEID)) Warn("the superelement SEID is left out");

  // The position has already been turned from CP to basic, so CD is the one system still to be
  // remembered. WarnOfUnkeptNodeData later compares it with what the model gives.
  SubPartContext().AddIdMapping(id, displacementSystem);
  AppendNode(*model, id, position);
  return true;
}

bool ReadCardSPOINT(QxVmkDataObjectSet*, const QxVmkTransBaseObj* card) {
  enum { ID1 = 1, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  QxVmkNastranSubPartContext& context = SubPartContext();
  const std::vector<int> ids = ExpandIdList(fields->From(ID1));
  // The limit is tested before any id is marked, so a card that would exceed it leaves no part of
  // its list behind.
  if (context.GetMarkedIds().size() + ids.size() > kMaxListedIds) {
    ThrowError("the deck has too many scalar points; card left out");
  }
  context.MarkIds(ids);
  for (const int id : ids) {
    context.AddIdMapping(id, kBasicSystem);
    // The ids are reserved among the node ids because the point takes one without being in a node
    // set.
    context.ReserveId(IdKind::Node, id);
  }
  return true;
}

bool WriteNodes(QxVmkDataObjectSet* model) {
  // The scalar point is written even when the grids fail; the result tells of the grids alone.
  const bool allGrids = WriteCardGRID(*model);
  WriteCardSPOINT(*model);
  return allGrids;
}

void WarnOfUnkeptNodeData(const QxVmkDataObjectSet& model) {
  const QxVmkNastranSubPartContext& context = SubPartContext();
  const GridSystems systems(model);
  // The set puts the warnings in ascending order of id.
  std::set<int> turned;
  for (const auto& [id, system] : context.GetIdMap()) {
    if (system != systems.Of(id)) turned.insert(id);
  }
  for (const int id : turned) {
    WarnAbout("GRID", id,
              "the displacement system CD is not kept; components and results at this grid are in "
              "other directions");
  }
  std::vector<int> unkept;
  // The set difference needs both ranges in ascending order; unsorted ids would give wrong
  // warnings.
  std::ranges::set_difference(context.GetMarkedIds(), context.ambientPoints,
                              std::back_inserter(unkept));
  WarnAboutIds("SPOINT", unkept, 3,
               "a scalar point is not kept unless it carries an ambient temperature");
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
