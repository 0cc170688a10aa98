// SPCD, and the values on SPC cards. In a deck a freedom that is moved is also held by the SPC set;
// in the model it has a load in place of the constraint.
#pragma once

#include <vector>

#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/single_point_constraints.h"
#include "src/bdf/share/entries/constraint_entries.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardSPCD;
KindExporter WriteCardsSPCDDisplacement, WriteCardsSPCDRotDisplacement, WriteCardsSPCDVelocity,
    WriteCardsSPCDRotVelocity, WriteCardsSPCDRotAcceleration;

// The one freedom of a point in a heat deck.
inline constexpr int kTemperatureFreedom = FreedomBit(1);

// For an SPCD or TEMPBC that is selected as a load.
void EnforceTemperature(QxVmkDataObjectSet& model, int sid, int point, double temperature);

// What such cards give a point in place of the value of its SPC: a table's amplitude, when its
// load varies in time.
struct EnforcedTemperature {
  std::map<int, double> constantByLoadSet;
  bool variesInTime = false;
};
const EnforcedTemperature& EnforcedTemperatureOf(int point);

// An SPCD overrides the value of an SPC, so these wait for the last card. In a heat deck they are
// temperatures.
void NoteSpcValue(QxVmkDataObjectSet& model, int spcSet, const PointValue& given);
void FileSpcValues(QxVmkDataObjectSet& model);

// Of the freedoms that a subcase moves but its SPC set, if it has one, does not hold. A solver may
// refuse such a deck, so the written one holds them. Before the sets lose what the steps move.
void WarnOfUnheldFreedoms(QxVmkDataObjectSet& model);

// Takes the freedoms that a step moves out of its SPC set. Steps of one set that are left with
// different freedoms get sets of their own.
void ReleaseSpcDofsForSpcd(QxVmkDataObjectSet& model);

// Of the enforced values that reach a subcase only by way of a LOAD card: the written deck selects
// them otherwise, for some solvers do not combine them so.
void WarnOfCombinedValues(QxVmkDataObjectSet& model);

void ResetEnforcedMotion();

// The SPCD and SPC1 cards of the loads of that type that are enforced. The others are passed on.
void WriteEnforcedMotion(const QxVmkDataObjectSet& model, LoadType type,
                         const QxLoadExportCollector::Visitor& visitOthers = {});

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
