// What each field that names another card may name, and what a blank, 0 or -1 means there.
//
// This is the one place where the deck's references are written; references.cpp reads it and
// checks every reference of a deck once, after all its cards are read (references.h).
//
// Kinds. A kind is a card name, or one of the names of kKinds, which stand for several cards and
// say in messages what they are. "@group" stands for all cards of that group in card_layouts.cpp.
//
// Spaces. The id of a card (raw field 1, or the fields after its name and a colon) lies in one
// space, and a reference looks for the id in the spaces of the kinds that it may name.
//   unique      no two cards share an id; two that agree in every field are taken as one
//   union       cards of one id make one set
//   sets        the same, but a combination named behind "sets" shares its id with no other card of
//               the space: it alone is taken, and the others are left out.
// A reference looks in all spaces of a family together, so that a message can say what a card of
// the wrong kind is. A card that no space lists has a space of its own, and its ids are not
// checked.
//
// References, blank-separated: FIELDS:KINDS/MEANINGS[CONDITION]
//   FIELDS      field names of the card's layout row, separated by commas. A name of the row's
//               list, groups or pairs stands for each of them. "@N" is raw field N of the completed
//               card, "@N-M" each from N to M, and "@N+S" N and every S-th field behind it, up to
//               ENDT; these are for cards whose rule moves fields (card_rules.h). "=NAME" behind
//               one gives the name that messages call it by.
//   KINDS       separated by commas
//   MEANINGS    what such a value means there, so that it names nothing. Any other value that is
//               not above zero is refused with its place, as a blank is.
//                 ?   blank: nothing, or a default
//                 0   0: nothing, or the basic system
//                 -   -1: what the format gives it
//                 ~   a member of a list, groups or pairs that names nothing of its kind is left
//                 out
//                     of the card, rather than the card
//                 #   the value must be an id, but need not name a card, as the end of a range
//   CONDITION   the reference holds only where that field (a name or @N) is one of the words, or
//               with "!" in place of "=", where it is none of them
// Only integers are references: a real in a field that is "either" is a value, and the words THRU
// and BY in a list of ids make ranges, whose ids need not all name a card; one of which none does
// is only a warning, as a solver passes over it.
//
// Selectors. A case-control keyword names a set of the kinds given, or of those for one SOL. Where
// the entry is kept, the translator says what runs in the place of a card that it names wrongly:
// in the SOLs given, a card of that id with the defaults of all its fields, and otherwise what the
// step runs by its own settings. Where it is not kept, the entry is left out, and the subcase runs
// without it, unless the SOL has no analysis without it.

#include "reader/references.h"

#include <array>
#include <cmath>
#include <utility>

#include "reader/numbers.h"

namespace deck {
namespace {

// clang-format off
constexpr KindRow kKinds[] = {
    {"grid", "a grid", "GRID"},
    {"point", "a grid or scalar point", "GRID SPOINT EPOINT"},
    {"system", "a coordinate system", "CORD1R CORD1C CORD1S CORD2R CORD2C CORD2S CORD3G CORD3R"},
    {"element", "an element", "@elements @masses @rigid_elements"},
    {"shell", "a shell element", "CQUAD4 CQUADR CTRIA3 CTRIAR CQUAD8 CTRIA6"},
    {"face", "a shell or a solid element", "CQUAD4 CQUADR CTRIA3 CTRIAR CQUAD8 CTRIA6 CTETRA CPENTA"
                                           " CHEXA CPYRAM"},
    {"beam", "a bar or a beam", "CBAR CBEAM CBEND"},
    {"boundary", "a boundary element", "CHBDYE CHBDYG CHBDYP"},
    {"material", "a material", "MAT1 MAT2 MAT3 MAT8 MAT9 MAT10 MAT11 MAT12 MATHE MATHP MAT4 MAT5"},
    {"isotropic", "an isotropic material", "MAT1 MAT4 MAT5"},
    {"shellmat", "a material of shells", "MAT1 MAT2 MAT8 MAT4 MAT5"},
    {"solidmat", "a material of solids", "MAT1 MAT9 MAT10 MAT11 MATHE MATHP MAT4 MAT5"},
    {"thermal", "a thermal material", "MAT4 MAT5"},
    {"shellp", "a shell property", "PSHELL PCOMP PCOMPG"},
    {"solidp", "a solid property", "PSOLID PLSOLID PCOMPS PCOMPLS"},
    {"static", "a static load set", "FORCE MOMENT FORCE1 FORCE2 MOMENT1 MOMENT2 GRAV ACCEL ACCEL1"
                                    " RFORCE PLOAD PLOAD1 PLOAD2 PLOAD4 PLOADX1 PLOADE1 SPCD SLOAD"
                                    " QVOL QBDY1 QBDY2 QBDY3 QHBDY QVECT DEFORM"},
    {"dynamic", "a dynamic load", "TLOAD1 TLOAD2 RLOAD1 RLOAD2 ACSRCE"},
    {"temperature", "a temperature set", "TEMP TEMPD TEMPP1 TEMPRB"},
    {"constraint", "a constraint set", "SPC SPC1 TEMPBC"},
    {"excitation", "a load, temperature or constraint set", "static temperature constraint LOAD DAREA"},
    {"tabled", "a TABLED1 to TABLED4", "TABLED1 TABLED2 TABLED3 TABLED4"},
    {"tablem", "a TABLEM1 to TABLEM4", "TABLEM1 TABLEM2 TABLEM3 TABLEM4"},
    {"tables", "a TABLES1 or TABLEST", "TABLES1 TABLEST"},
    {"frequency", "a set of frequencies", "FREQ FREQ1 FREQ2 FREQ3 FREQ4 FREQ5"},
};

constexpr SpaceRow kSpaces[] = {
    {"grids", "unique", "GRID SPOINT:ID EPOINT:@1+1"},
    {"elements", "unique", "@elements @masses @rigid_elements"},
    {"properties", "unique", "@properties PELAS:PID PDAMP:PID PMASS:PID PVISC:@1+3"},
    {"materials", "unique", "MAT1 MAT2 MAT3 MAT8 MAT9 MAT10 MAT11 MAT12 MATHE MATHP", "materials"},
    {"thermal materials", "unique", "MAT4 MAT5", "materials"},
    {"systems", "unique", "@coords"},
    {"tables d", "unique", "@tables_d TABLED3 TABLED4", "tables"},
    {"tables m", "unique", "@tables_m TABLEM3 TABLEM4", "tables"},
    {"tables s", "unique", "TABLES1 TABLEST", "tables"},
    {"tables h", "unique", "TABLEH1 TABLEHT", "tables"},
    {"random tables", "unique", "TABRND1", "tables"},
    {"damping tables", "unique", "TABDMP1", "tables"},
    {"methods", "unique", "EIGR EIGRL EIGB"},
    {"nlparms", "unique", "NLPARM"},
    {"time steps", "unique", "TSTEP TSTEPNL"},
    {"radiation materials", "unique", "RADM"},
    {"convection properties", "unique", "PCONV"},
    {"frequencies", "union", "FREQ FREQ1 FREQ2 FREQ3 FREQ4 FREQ5"},
    {"loads", "sets LOAD", "LOAD static", "sets"},
    {"dynamic loads", "sets DLOAD", "DLOAD dynamic", "sets"},
    {"temperatures", "union", "TEMP TEMPD:SID TEMPP1 TEMPRB", "sets"},
    {"constraints", "sets SPCADD", "SPCADD constraint", "sets"},
    {"multipoint constraints", "sets MPCADD", "MPCADD MPC", "sets"},
    {"initial conditions", "union", "TIC", "sets"},
    {"dynamic areas", "union", "DAREA", "sets"},
};

constexpr ReferenceRow kReferences[] = {
    {"TABLEST", "@10+2=TID:TABLES1"},
    {"CORD2R CORD2C CORD2S", "RID:system/?0"},
    {"MAT1", "MCSID:system/?0"},
    {"MATT1", "MID:MAT1 E,G,NU,RHO,A,GE,ST,SC,SS:tablem/?0"},
    {"MATT4", "MID:MAT4 K,CP,H,MU,HGEN:tablem/?0"},
    {"MATS1", "MID:MAT1,MAT2,MAT9 TID:tables/?0"},
    {"EIGR", "@8=G:point/?0"},
    {"EIGB", "G:point/?0"},

    {"GRID", "CP:system/0 CD:system/0-"},

    {"CTETRA", "PID:solidp G1,G2,G3,G4:grid G5,G6,G7,G8,G9,G10:grid/?0"},
    {"CPYRAM", "PID:solidp G1,G2,G3,G4,G5:grid G6,G7,G8,G9,G10,G11,G12,G13:grid/?0"},
    {"CPENTA", "PID:solidp G1,G2,G3,G4,G5,G6:grid G7,G8,G9,G10,G11,G12,G13,G14,G15:grid/?0"},
    {"CHEXA", "PID:solidp G1,G2,G3,G4,G5,G6,G7,G8:grid"
              " G9,G10,G11,G12,G13,G14,G15,G16,G17,G18,G19,G20:grid/?0"},
    {"CTRIA3 CTRIAR", "PID:shellp G1,G2,G3:grid THETA:system/?0"},
    {"CTRIA6", "PID:shellp G1,G2,G3:grid G4,G5,G6:grid/?0 THETA:system/?0"},
    {"CQUAD4 CQUADR", "PID:shellp G1,G2,G3,G4:grid THETA:system/?0"},
    {"CQUAD8", "PID:shellp G1,G2,G3,G4:grid G5,G6,G7,G8:grid/?0 THETA:system/?0"},

    {"CROD", "PID:PROD G1,G2:grid"},
    {"CTUBE", "PID:PTUBE G1,G2:grid"},
    {"CVISC", "PID:PVISC G1,G2:grid"},
    {"CBAR", "PID:PBAR,PBARL GA,GB:grid X1=G0:grid/?"},
    {"CBEAM", "PID:PBEAM,PBEAML,PBCOMP,PBMSECT GA,GB:grid X1=G0:grid/? SA,SB:point/?0"},
    {"CBUSH", "PID:PBUSH,PBUSHT GA:grid GB,X1=G0:grid/?0 CID:system/?0 OCID:system/?0-"},
    {"CGAP", "PID:PGAP GA,GB:grid X1=G0:grid/?0 CID:system/?0"},
    {"CELAS1", "PID:PELAS G1,G2:point/?0"},
    {"CELAS2", "G1,G2:point/?0"},
    {"CWELD", "PID:PWELD GS,GA,GB:grid/? @7=MCID:system/?0-"
              " @8=SHIDA:shell[TYPE=ELEMID,ELPAT] @9=SHIDB:shell[TYPE=ELPAT] @9=SHIDB:shell/?[TYPE=ELEMID]"
              " @8=PIDA,@9=PIDB:shellp[TYPE=PARTPAT]"
              " @8-15=GA,@16-23=GB:grid/?0[TYPE=GRIDID]"},
    {"CFAST", "PID:PFAST IDA,IDB:shellp[TYPE=PROP] IDA,IDB:shell[TYPE=ELEM] GS,GA,GB:grid/?"},
    // The views IVIEWF and IVIEWB are left out with a warning, so they need no VIEW.
    {"CHBDYE", "EID2:element RADMIDF,RADMIDB:RADM/?0"},
    {"CHBDYG", "RADMIDF,RADMIDB:RADM/?0 G1,G2,G3,G4,G5,G6,G7,G8:grid/?0"},

    {"CONM1", "G:grid CID:system/?0"},
    {"CONM2", "G:grid CID:system/?0-"},
    {"RBAR RBAR1", "GA,GB:grid"},
    {"RBE2", "GN:grid @4+1=GM:grid"},
    {"RBE3", "REFGRID:grid @weighted=G:grid"},

    {"PSOLID", "MID:solidmat CORDM:system/?0-"},
    {"PSHELL", "MID1,MID3,MID4:shellmat/? MID2:shellmat/?0-"},
    {"PCOMP", "MID:shellmat/?"},
    {"PAXSYMH", "MID:material"},
    {"PROD PTUBE PBAR PBEAM PBARL PBEAML PWELD", "MID:isotropic"},
    {"PFAST", "MCID:system/?0-"},

    {"SPC SPCD", "G:point/~"},
    {"SPC1", "G:point/~"},
    {"SPCADD", "S:constraint/~"},
    {"MPC", "@2+8=G,@5+8=G:point"},
    {"MPCADD", "S:MPC/~"},

    {"LOAD", "LI:static/~"},
    {"FORCE MOMENT", "G:grid CID:system/?0"},
    {"GRAV", "CID:system/?0"},
    {"ACCEL1", "CID:system/?0 G:grid/~"},
    {"RFORCE", "G:grid/?0 CID:system/?0"},
    {"PLOAD1", "EID:beam"},
    {"PLOAD4", "EID:face G1,G3:grid/?0[G1!THRU] G3:face/#[G1=THRU] CID:system/?0"},

    {"DLOAD", "LI:dynamic/~"},
    {"TLOAD1", "EXCITEID:excitation DELAY:DELAY/?0 TID:tabled/?0"},
    {"RLOAD1", "EXCITEID:excitation DELAY:DELAY/?0 DPHASE:DPHASE/?0 TC,TD:tabled/?0"},
    {"RLOAD2", "EXCITEID:excitation DELAY:DELAY/?0 DPHASE:DPHASE/?0 TB,TP:tabled/?0"},

    {"TEMP", "G:point/~"},
    {"TEMPBC", "@4+2=G:point[@5!THRU] @4+1=G:point[@5=THRU]"},
    {"SLOAD", "G:point/~"},
    {"QVOL", "CNTRLND:point/?0 EID:element/~"},
    {"QBDY1", "EID:boundary/~"},
    {"CONV", "EID:boundary PCONID:PCONV FLMND,CNTRLND:point/?0 TA1:point"
             " TA2,TA3,TA4,TA5,TA6,TA7,TA8:point/?0"},
    {"PCONV", "MID:thermal/?"},
    {"RADBC", "NODAMB:point CNTRLND:point/?0 EID:boundary/~"},
};

constexpr SelectorRow kSelectors[] = {
    {"SPC", "SPC SPC1 TEMPBC SPCADD"},
    {"MPC", "MPC MPCADD"},
    {"LOAD", "static LOAD"},
    {"DLOAD", "dynamic DLOAD", false, "", "", "", "", "129 159"},
    {"TEMPERATURE(LOAD)", "temperature"},
    {"TEMPERATURE(INITIAL)", "temperature"},
    {"TEMPERATURE(MATERIAL)", "temperature"},
    {"IC", "temperature TIC"},
    {"SDAMPING", "TABDMP1"},
    {"RANDOM", "RANDPS"},
    {"METHOD", "EIGR EIGRL", true, "105", "EIGB EIGRL"},
    {"FREQUENCY", "frequency", true, "", "", "FREQ4", "108 111"},
    {"NLPARM", "NLPARM", true, "", "", "NLPARM", "106 153"},
    {"TSTEP", "TSTEP TSTEPNL", true},
    {"TSTEPNL", "TSTEP TSTEPNL", true},
};
// clang-format on

}  // namespace

namespace {

// A value no larger than this counts as zero, as the translator counts it.
constexpr double kZeroTolerance = 1e-11;

using Point = std::array<double, 3>;

// Exact at the quarter turns, as the translator takes them.
std::pair<double, double> CosSin(double degrees) {
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
  const auto exact = [](double value) { return std::abs(value) < 1e-15 ? 0.0 : value; };
  const double radians = std::fmod(degrees, 360.0) * kRadiansPerDegree;
  return {exact(std::cos(radians)), exact(std::sin(radians))};
}

// A point as the fields give it, in the rectangular axes of the system that it is given in.
Point PointAt(std::span<const std::string_view> fields, size_t first, char kind) {
  const Point given = {RealValue(fields[first]), RealValue(fields[first + 1]),
                       RealValue(fields[first + 2])};
  if (kind == 'C') {
    const auto [cos, sin] = CosSin(given[1]);
    return {given[0] * cos, given[0] * sin, given[2]};
  }
  if (kind == 'S') {
    const auto [cosTheta, sinTheta] = CosSin(given[1]);
    const auto [cosPhi, sinPhi] = CosSin(given[2]);
    return {given[0] * sinTheta * cosPhi, given[0] * sinTheta * sinPhi, given[0] * cosTheta};
  }
  return given;
}

// With the points A, B and C from these fields on, in rectangular axes.
bool LieOnOneLine(const std::array<Point, 3>& points) {
  const auto unit = [&points](size_t to) {
    Point v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = points[to][i] - points[0][i];
    const double norm = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (double& x : v) x /= norm;
    return std::pair{v, norm};
  };
  const auto [along, ab] = unit(1);
  const auto [toC, ac] = unit(2);
  if (ab == 0.0 || ac == 0.0) return true;
  const Point across = {along[1] * toC[2] - along[2] * toC[1],
                        along[2] * toC[0] - along[0] * toC[2],
                        along[0] * toC[1] - along[1] * toC[0]};
  return !(std::sqrt(across[0] * across[0] + across[1] * across[1] + across[2] * across[2]) >
           kZeroTolerance);
}

enum { kRid = 2, kA1, kB1 = kA1 + 3, kC1 = kB1 + 3 };

std::array<Point, 3> PointsOf(std::span<const std::string_view> fields, char kind) {
  return {PointAt(fields, kA1, kind), PointAt(fields, kB1, kind), PointAt(fields, kC1, kind)};
}

}  // namespace

// A system whose points coincide or lie on one line gives no axes. Points given in another system
// are told so by the kind of that system, below.
bool GivesNoAxes(std::span<const std::string_view> fields) {
  if (fields.size() <= kC1 + 2) return false;
  // Two points given alike are one point in any system.
  const std::array<Point, 3> given = PointsOf(fields, 'R');
  if (given[0] == given[1] || given[0] == given[2] || given[1] == given[2]) return true;
  return (fields[kRid].empty() || RealValue(fields[kRid]) == 0.0) && LieOnOneLine(given);
}

bool GivesNoAxesIn(std::span<const std::string_view> fields, std::string_view system) {
  if (fields.size() <= kC1 + 2 || system.size() != 6) return false;
  return LieOnOneLine(PointsOf(fields, system.back()));
}

// A PSHELL of membrane alone, or of plane strain, has no bending for its shear material to act in.
bool ShearsWithoutBending(std::span<const std::string_view> fields) {
  enum { MID2 = 4, MID3 = 6 };
  const auto given = [&fields](size_t index) {
    return index < fields.size() && !fields[index].empty();
  };
  return given(MID3) && (!given(MID2) || RealValue(fields[MID2]) == -1.0);
}

// A PSHELL without a membrane or a bending material has no stiffness at all. A MID2 of 0 is a
// blank, and one of -1 asks for plane strain of MID1.
bool GivesNoMaterial(std::span<const std::string_view> fields) {
  enum { MID1 = 2, MID2 = 4 };
  const auto value = [&fields](size_t index) {
    return index >= fields.size() || fields[index].empty() ? 0.0 : RealValue(fields[index]);
  };
  return value(MID1) == 0.0 && !(value(MID2) > 0.0);
}

// A laminate's first ply gives the material and thickness that later plies may leave blank.
bool LacksFirstPly(std::span<const std::string_view> fields) {
  enum { MID1 = 9, T1 };
  if (fields.size() <= T1) return false;
  return RealValue(fields[MID1]) == 0.0 || !(RealValue(fields[T1]) >= kZeroTolerance);
}

// A MAT1 without either modulus has no stiffness, and one made up would change what it means.
bool LacksModulus(std::span<const std::string_view> fields) {
  enum { E = 2, G };
  return (E >= fields.size() || fields[E].empty()) && (G >= fields.size() || fields[G].empty());
}

// An orthotropic shell material has a modulus along its first axis, and one that counts as zero is
// none.
bool LacksOrthotropicModulus(std::span<const std::string_view> fields) {
  enum { E1 = 2 };
  return E1 >= fields.size() || fields[E1].empty() ||
         !(std::abs(RealValue(fields[E1])) > kZeroTolerance);
}

// A GRID in a system that the translator does not hold would land elsewhere, and an element of a
// property or material that it does not hold would have no stiffness, and a load or material that
// varies by a table that it does not hold would lose that: what names one cannot be kept whole. A
// subcase or a combination whose loads, temperatures or excitation the translator does not hold
// runs without them, and says so.
constexpr UntranslatedRow kUntranslated[] = {
    {"CORD1R CORD1C CORD1S CORD3G CORD3R"},
    {"MAT2 MAT3 MAT5 MAT9 MAT10 MAT11 MAT12 MATHE MATHP"},
    {"PCOMPG PCOMPS PCOMPLS PLSOLID PSHEAR PBEND PBCOMP PBUSH1D PPLANE PLPLANE PBMSECT PBRSECT"},
    {"CBEND CHBDYP"},
    {"TABLED3 TABLED4 TABLEM3 TABLEM4 TABLEHT TABRND1"},
    {"FORCE1 FORCE2 MOMENT1 MOMENT2 ACCEL RFORCE PLOAD PLOAD2 PLOADX1 PLOADE1 QBDY2 QBDY3 QHBDY"
     " QVECT DEFORM"},
    {"TLOAD2 ACSRCE DAREA TEMPP1 TEMPRB TIC"},
    {"CORD2R CORD2C CORD2S", 0, "", GivesNoAxes},
    {"MAT1", 0, "", LacksModulus},
    {"MAT8", 0, "", LacksOrthotropicModulus},
    {"PSHELL", 0, "", ShearsWithoutBending},
    {"PSHELL", 0, "", GivesNoMaterial},
    {"PCOMP", 0, "", LacksFirstPly},
    {"PBARL PBEAML", 4, "ROD TUBE BAR Z L CHAN CHAN1 CHAN2 I I1 H T T1 T2"},
};

std::span<const UntranslatedRow> UntranslatedRows() { return kUntranslated; }
std::span<const KindRow> KindRows() { return kKinds; }
std::span<const SpaceRow> SpaceRows() { return kSpaces; }
std::span<const ReferenceRow> ReferenceRows() { return kReferences; }
std::span<const SelectorRow> SelectorRows() { return kSelectors; }

}  // namespace deck
