// What single cards need beyond their row of the layout table. Numbers here are raw field indexes.
#pragma once

#include "reader/card.h"

namespace deck {

// From 9 on: whole pairs x, y without the SKIP pairs, then ENDT.
void TablePoints(Card& card);

// The same with pairs of a temperature and a table id.
void TableOfTables(Card& card);

// MAT1: a blank NU follows from E and G when both are given.
void PoissonFromModuli(Card& card);

// PARAM: the parameters that the translator reads must have a number.
void ParameterValue(Card& card);

// EIGR: 7 NORM, 8 G, 9 C; the two unused fields of the first line follow them.
void NormAtSeven(Card& card);

// EIGB: a blank NDP is three times NEP.
void RootsFromEstimate(Card& card);

// Solids: a card without mid-side grids ends after its corners.
void DropAbsentMidsideGrids(Card& card, size_t corners);

template <size_t kCorners>
void LowerOrder(Card& card) {
  DropAbsentMidsideGrids(card, kCorners);
}

// CTRIA3: 8 TFLAG, 9 to 11 T1 to T3; the two unused fields follow them when they hold something.
void ThicknessesAtEight(Card& card);

// 5 to 7 are three reals (or blanks), or the integer G0 and two blanks.
void Orientation(Card& card);

// CWELD: 7 MCID, 8 to 15 the second line, 16 to 23 the third, 24 to 26 the fourth, 27 SPTYP.
void WeldPatches(Card& card);

// RBE2: from 4 on the dependent grids, ranges spelled out; the last field is always ALPHA. A TREF
// is left out: it acts only through ALPHA.
void DependentGrids(Card& card);

// RBE3: from 5 on, without blanks and with ranges spelled out, the groups of a real weight, its
// components and its grids; then what the deck has from UM or ALPHA on.
void WeightedGrids(Card& card);

// PTUBE: a blank T is half of OD.
void SolidTube(Card& card);

// PBEAM: 9 to 16 the stress points of end A. Then each station: SO, X/XB, A, I1, I2, I12, J, NSM,
// with blank values worked out, and eight stress values when SO is YES. Then always 16 fields:
// K1, K2, S1, S2, NSI(A), NSI(B), CW(A), CW(B), M1(A), M2(A), M1(B), M2(B), N1(A), N2(A), N1(B),
// N2(B).
void BeamStations(Card& card);

// PBEAM: the first field behind the 16 end fields, where the stations end.
size_t BeyondBeamEnd(const Card& card);

// PBARL, PBEAML: from 9 on the dimensions and NSM of end A; then each whole station: SO, X/XB,
// dimensions, NSM, with blank values worked out. An unknown shape is left in deck order.
void ShapeStations(Card& card);

// PVISC: PID, CE, CR at 1 to 3 and at 4 to 6.
void GroupsOfThree(Card& card);

// PBUSH: always five lines, with K at 2, B at 10, GE at 18, RCV at 26 and M at 34, each followed by
// its values. A lone GE1 holds for all six; blank RCV values are 1. Other lines follow from 41 on.
void BushLines(Card& card);

// PBUSH: the first field given before the keyword of a further line.
size_t BeforeBushKeyword(const Card& card);

// PGAP: a blank KB is 1e-14 times KA, a blank KT is MU1 times KA.
void GapStiffnesses(Card& card);

// MPC: whole terms G, C, A at 2, 5, 10, 13, 18, 21 and so on, with no blank term between them.
void ConstraintTerms(Card& card);

// TEMPBC: from 3 on up to three whole pairs T, G; or T, G1, THRU, GN and perhaps BY and a step.
void BoundaryTemperatures(Card& card);

}  // namespace deck
