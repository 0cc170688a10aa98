// Every card that the translator reads, in its longest legal form and with every optional field
// given a value other than its default, in small, large and free fields. Each is read, and each
// value that the model has no place for is named.
#include <boost/algorithm/string.hpp>

#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using testing::AnyOf;
using testing::Each;

// Free fields, one line of the deck for each line of eight fields, continuations starting with a
// comma.
std::vector<Lines> FieldsOf(const std::string& cards) {
  // Line breaks, not card names, divide the result: a card with a continuation yields two entries,
  // so "CORD2R,2,,0.\n,1." gives {"CORD2R", "2", "", "0."} and {"", "1."}.
  std::vector<Lines> lines;
  std::istringstream stream(cards);
  for (std::string line; std::getline(stream, line);) {
    boost::trim(line);
    // An empty line has to go before the split, which would still make one empty field of it, and
    // the callers would spell that as a continuation holding nothing.
    if (line.empty()) continue;
    Lines fields;
    // Adjacent commas are not merged, so a blank field keeps its place: "MAT1,1,2.1+5,,.3" gives
    // five entries, the fourth of them empty. There is always at least one entry, which is why the
    // callers may read fields[0]. Blanks beside an inner comma would stay in the field and count
    // towards its width.
    boost::split(fields, line, boost::is_any_of(","));
    lines.push_back(fields);
  }
  return lines;
}

// Fills a text with blanks to an exact width, at its end or, with `right` set, at its front. Fixed
// fields are found by column alone, so one field of a wrong width would shift every field after it
// on the line.
std::string Padded(const std::string& text, std::size_t width, bool right = false) {
  // This has to come first: the subtraction below is unsigned and would wrap to a huge count for a
  // longer text. Throwing fails the test instead of cutting off digits, so no value in the table
  // of cards may have more than the 8 characters of a small field.
  if (text.size() > width) throw std::runtime_error(text + " does not fit its field");
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

// A name and eight fields of eight columns fill 72; a line with fewer fields is just shorter.
// Values stand at the left here and at the right in the large spelling, so the reader meets both
// alignments.
std::string InSmallFields(const std::string& cards) {
  std::string deck;
  for (const Lines& fields : FieldsOf(cards)) {
    // A continuation has an empty first entry, which becomes "+" in the name field: ",1.,0.,0."
    // turns into "+", "1.", "0." and "0.", each in eight columns.
    deck += Padded(fields[0].empty() ? "+" : fields[0], 8);
    for (std::size_t i = 1; i < fields.size(); ++i) deck += Padded(fields[i], 8);
    deck += "\n";
  }
  return deck;
}

// Each free line becomes two, with four fields of 16 columns on each. GRID,1,2,1.,2.,3.,2,345 puts
// 1, 2, 1. and 2. on the first, and 3., 2, 345 and a blank on the second.
std::string InLargeFields(const std::string& cards) {
  std::string deck;
  for (Lines fields : FieldsOf(cards)) {
    // Filling the line, which is a copy, to nine entries writes the second half even if it is
    // blank. Without it a continuation that follows would be taken for that half, and its values
    // for fields five to eight. Entries beyond the ninth would be cut off here, so a line of a
    // card must keep to eight fields after its name.
    fields.resize(9);
    // The "*" behind the name marks the large format and takes one of the eight columns. That
    // leaves seven for the name, which TABLEM1 just fills.
    deck += Padded(fields[0].empty() ? "*" : fields[0] + "*", 8);
    for (std::size_t i = 1; i < fields.size(); ++i) {
      // Entry 5 is the first that no longer fits behind the name and four wide fields (8 + 4 * 16
      // = 72 columns), so the line breaks before it.
      if (i == 5) deck += "\n" + Padded("*", 8);
      deck += Padded(fields[i], 16, /*right=*/true);
    }
    deck += "\n";
  }
  return deck;
}

// The added line break matches how the other two spellings end, so that ENDDATA, which the test
// appends directly, starts on a line of its own.
std::string InFreeFields(const std::string& cards) { return cards + "\n"; }

// Both controls ask for load set 1 and constraint set 1. A row may use them though its deck has
// only one of these sets or neither, as Selecting takes out the request that no card answers. They
// must end with a line break, because rows append further requests.
const std::string kStatic = "SOL 101\nCEND\nSUBCASE 1\nLOAD=1\nSPC=1\n";
const std::string kHeat = "SOL 153\nCEND\nSUBCASE 1\nLOAD=1\nSPC=1\n";
// Its axes run along the basic ones from the same origin, so a card can name system 2 as a value
// other than the default without any direction being turned.
const std::string kSystem = "CORD2R,2,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.\n";
// The blank is the shear modulus, which follows from the other two: 2.1+5 is short for 2.1e5, and
// 2.1e5 / (2 * 1.3) is about 80769.
const std::string kMaterial = "MAT1,1,2.1+5,,.3\n";
// Needs grids 1 to 4 ahead of it. Element 1 is the body that the boundary surfaces lie on: CHBDYE
// 50 names it, and CHBDYG 50 uses grids 1, 2 and 3, one of its faces.
const std::string kSolid = "MAT4,1,45.\nPSOLID,2,1\nCTETRA,1,2,1,2,3,4\n";
// RADBC radiates from element 50 to point 99, so the card under test must be a surface with the id
// 50, and it names RADM 7 in its last two fields. The SPC that holds the point at 20 is of set 1,
// which also keeps SPC=1 in the case control.
const std::string kRadiation =
    "SPOINT,99\nSPC,1,99,,20.\nRADM,7,.5,.5\nRADBC,99,1.,,50\n"
    "PARAM,SIGMA,5.67-8\nPARAM,TABS,273.\n";
// A unit force at grid 1 in set 5, and a table that stays at 1 from 0 to 1. The dynamic loads in
// the rows refer to them as 5 and 7, so these ids can only change together with those cards.
const std::string kPulse = "TABLED1,7\n,0.,1.,1.,1.,ENDT\nFORCE,5,1,,1.,1.\n";

// Twenty is what the largest element in the table needs, a CHEXA with all its midside nodes.
std::string Grids() {
  std::string grids;
  for (int id = 1; id <= 20; ++id) {
    // x is the remainder and y the quotient of the id by 3, so no two grids share a place, as 3 *
    // y + x gives the id back. Grid 7 becomes "GRID,7,,1.,2.,2."; the dot behind each integer
    // makes it a real number.
    grids += "GRID," + std::to_string(id) + ",," + std::to_string(id % 3) + ".," +
             std::to_string(id / 3) + ".," + std::to_string(id % 5) + ".\n";
  }
  return grids;
}

// Only `card` is respelled. `others` stays in free fields and, unless empty, must end with a line
// break, because the card is joined directly to it. The texts in `lost` are looked for as parts of
// messages; a row without them still fails on a message that refuses a card.
struct LongestCard {
  std::string control;  // case control, if any
  std::string others;   // the cards that it needs, in free fields
  std::string card;
  Lines lost;  // what the messages must name
};

// clang-format off
const LongestCard kCards[] = {
    // Tables.
    {"", "", "TABLED1,1,LOG,LOG,1\n,1.,2.,10.,20.,ENDT"},
    {"", "", "TABLED2,2,1.5,1\n,0.,1.,1.,2.,ENDT"},
    {"", "", "TABLEM1,3,LOG,LOG,1\n,1.,2.,10.,20.,ENDT"},
    {"", "", "TABLEM2,4,1.5,1\n,0.,1.,1.,2.,ENDT"},
    {"", "", "TABLES1,5,2\n,0.,0.,.01,200.,.1,250.,ENDT", {"TABLES1 5: TYPE is left out"}},
    {"", "TABLES1,5\n,0.,0.,.01,200.,ENDT\n", "TABLEST,6\n,20.,5,100.,5,ENDT"},
    {"", "", "TABLEH1,7\n,0.,1.,100.,2.,ENDT"},
    {"SOL 112\nCEND\nSUBCASE 1\nMETHOD=1\nSDAMPING=8\nDLOAD=2\nTSTEP=1\n",
     "EIGRL,1,,,5\nTSTEP,1,10,.1\nTLOAD1,2,5,,,7\n" + kPulse + Grids(),
     "TABDMP1,8,CRIT\n,10.,.02,100.,.03,ENDT"},
    // Coordinate systems.
    {"", "CORD2C,4,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.\n", "CORD2R,1,4,1.,0.,0.,1.,0.,1.\n,2.,0.,0."},
    {"", "", "CORD2C,3,,1.,2.,3.,1.,2.,4.\n,2.,2.,3."},
    {"", "", "CORD2S,3,,1.,2.,3.,1.,2.,4.\n,2.,2.,3."},
    // Materials.
    {"", "CORD2R,5,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.\n", "MAT1,1,2.1+5,8.+4,.3,7.8-9,1.2-5,20.,.02\n,400.,300.,200.,5", {"MAT1 1: the stress output system MCSID"}},
    {"", "", "MAT8,2,1.5+5,1.+4,.3,5.+3,4.+3,3.+3,1.6-9\n,1.-6,2.-5,20.,1500.,1200.,50.,200.,70.\n,.01,-.5,1.",
     {"MAT8 2: the Tsai-Wu interaction term F12"}},
    {"", "", "MAT4,2,45.,460.,7800.,10.,1.-3,1.,100.\n,1000.,10.,2.+5"},
    {"", kMaterial + "TABLEM1,11\n,0.,1.,100.,2.,ENDT\nTABLEM1,12\n,0.,1.,100.,2.,ENDT\n",
     "MATT1,1,11,12,11,12,11,,12\n,11,12,11"},
    {"", "MAT4,2,45.,460.,7800.,10.,1.-3,1.\nTABLEM1,11\n,0.,1.,100.,2.,ENDT\n", "MATT4,2,11,11,,11,11,11"},
    {"", kMaterial + "TABLES1,31\n,0.,0.,.01,200.,ENDT\n", "MATS1,1,31,PLASTIC,1000.,4,2,250.,30."},
    // Analysis controls.
    {kStatic, "", "PARAM,WTMASS,.00259\nPARAM,COUPMASS,1\nPARAM,G,.02\nPARAM,W3,10.\nPARAM,W4,20.\n"
                  "PARAM,ALPHA1,.1,.2\nPARAM,ALPHA2,.3,.4\nPARAM,SIGMA,5.6-8\nPARAM,TABS,273.15",
     {"PARAM ALPHA1, ALPHA2: its second value is left out"}},
    {"SOL 103\nCEND\nSUBCASE 1\nMETHOD=10\n", "GRID,3\n", "EIGR,10,LAN,1.,500.,20,15\n,POINT,3,2",
     {"EIGR 10: NORM = POINT is left out"}},
    {"SOL 103\nCEND\nSUBCASE 1\nMETHOD=10\n", "", "EIGR,10,INV,1.,500.,20,15\n,MAX",
     {"EIGR 10: the estimated number of roots NE"}},
    {"SOL 103\nCEND\nSUBCASE 1\nMETHOD=40\n", "", "EIGRL,40,-.5,1000.,12,2,12,1.5,MAX\n,NUMS=2",
     {"EIGRL 40: the diagnostic level MSGLVL", "EIGRL 40: the block size MAXSET",
      "EIGRL 40: the estimate of the first flexible mode SHFSCL",
      "EIGRL 40: what it gives behind its last field"}},
    {"SOL 105\nCEND\nSUBCASE 1\nSPC=1\nLOAD=1\nSUBCASE 2\nSPC=1\nMETHOD=20\n",
     Grids() + "SPC1,1,123456,1\nFORCE,1,2,,1.,1.\n", "EIGB,20,INV,0.,100.,5,8,4\n,POINT,3,2",
     {"EIGB 20: the number of negative roots NDN", "EIGB 20: the range of eigenvalues",
      "EIGB 20: NORM = POINT is left out"}},
    {"SOL 111\nCEND\nSUBCASE 1\nMETHOD=1\nFREQUENCY=1\nDLOAD=2\n",
     "EIGRL,1,,,5\nRLOAD2,2,5,,,7\n" + kPulse + Grids(), "FREQ,1,1.,2.,3."},
    {"SOL 111\nCEND\nSUBCASE 1\nMETHOD=1\nFREQUENCY=1\nDLOAD=2\n",
     "EIGRL,1,,,5\nRLOAD2,2,5,,,7\n" + kPulse + Grids(), "FREQ1,1,1.,2.,10"},
    {"SOL 111\nCEND\nSUBCASE 1\nMETHOD=1\nFREQUENCY=1\nDLOAD=2\n",
     "EIGRL,1,,,5\nRLOAD2,2,5,,,7\n" + kPulse + Grids(), "FREQ2,1,1.,100.,20"},
    {"SOL 111\nCEND\nSUBCASE 1\nMETHOD=1\nFREQUENCY=1\nDLOAD=2\n",
     "EIGRL,1,,,5\nRLOAD2,2,5,,,7\n" + kPulse + Grids(), "FREQ3,1,1.,100.,LOG,12,2."},
    {"SOL 111\nCEND\nSUBCASE 1\nMETHOD=1\nFREQUENCY=1\nDLOAD=2\n",
     "EIGRL,1,,,5\nRLOAD2,2,5,,,7\n" + kPulse + Grids(), "FREQ4,1,1.,100.,.2,5"},
    {"SOL 106\nCEND\nSUBCASE 1\nNLPARM=1\nLOAD=1\nSPC=1\n", Grids() + "SPC1,1,123456,1\nFORCE,1,2,,1.,1.\n",
     "NLPARM,1,5,.1,AUTO,3,30,UPW,ALL\n,.001,.001,1.-5,4,20,5,.3,.4\n,8,,,,30.,,.05,3",
     {"NLPARM 1: the creep time DT", "NLPARM 1: KSTEP", "NLPARM 1: MAXDIV", "NLPARM 1: MAXQN",
      "NLPARM 1: MAXLS", "NLPARM 1: FSTRESS", "NLPARM 1: MAXBIS", "NLPARM 1: MAXR",
      "NLPARM 1: RTOLB", "NLPARM 1: MINITER", "NLPARM 1: INTOUT ALL"}},
    {"SOL 109\nCEND\nSUBCASE 1\nTSTEP=20\nDLOAD=2\n", "TLOAD1,2,5,,,7\n" + kPulse + Grids(),
     "TSTEP,20,10,.001,2\n,,20,.002,5\n,,5,.01,1",
     {"TSTEP 20: the output interval NO", "TSTEP 20: only its first interval"}},
    {"SOL 129\nCEND\nSUBCASE 1\nTSTEPNL=3\nDLOAD=2\n", "TLOAD1,2,5,,,7\n" + kPulse + Grids(),
     "TSTEPNL,3,100,.001,5,ITER,4,20,UPW\n,.002,.003,1.-5,4,20,5,.3\n,8,1,5,.8,28.,.2,.15,3",
     {"TSTEPNL 3: the output interval NO", "TSTEPNL 3: MAXDIV", "TSTEPNL 3: MAXQN",
      "TSTEPNL 3: MAXLS", "TSTEPNL 3: FSTRESS", "TSTEPNL 3: MAXBIS", "TSTEPNL 3: ADJUST",
      "TSTEPNL 3: MSTEP", "TSTEPNL 3: RB", "TSTEPNL 3: MAXR", "TSTEPNL 3: UTOL", "TSTEPNL 3: RTOLB",
      "TSTEPNL 3: MINITER"}},
    // Nodes.
    {"", kSystem, "GRID,1,2,1.,2.,3.,2,345", {"GRID 1: the permanent constraint PS"}},
    {"", kSystem, "GRDSET,,2,,,,2,345\nGRID,1,,1.,2.,3.", {"GRID 1: the permanent constraint PS"}},
    {"", "", "SPOINT,1,THRU,5", {"SPOINT 1 THRU 5: a scalar point is not kept"}},
    // Solids and their property.
    {"", Grids() + kMaterial + "PSOLID,2,1\n", "CTETRA,1,2,1,2,3,4,5,6\n,7,8,9,10"},
    {"", Grids() + kMaterial + "PSOLID,2,1\n", "CPYRAM,1,2,1,2,3,4,5,6\n,7,8,9,10,11,12,13"},
    {"", Grids() + kMaterial + "PSOLID,2,1\n", "CPENTA,1,2,1,2,3,4,5,6\n,7,8,9,10,11,12,13,14\n,15"},
    {"", Grids() + kMaterial + "PSOLID,2,1\n",
     "CHEXA,1,2,1,2,3,4,5,6\n,7,8,9,10,11,12,13,14\n,15,16,17,18,19,20"},
    {"", Grids() + kMaterial + kSystem + "CTETRA,1,2,1,2,3,4\n", "PSOLID,2,1,2,THREE,,FULL,SMECH",
     {"PSOLID 2: the integration network IN"}},
    // Shells and their properties.
    {"", Grids() + kMaterial + "PSHELL,2,1,.1,1,,1\n", "CTRIA3,1,2,1,2,3,30.,.01\n,,1,.8,.9,1."},
    {"", Grids() + kMaterial + "PSHELL,2,1,.1,1,,1\n", "CTRIAR,1,2,1,2,3,30.,.01\n,,1,.8,.9,1.",
     {"CTRIAR 1: kept as a CTRIA3"}},
    {"", Grids() + kMaterial + "PSHELL,2,1,.1,1,,1\n", "CTRIA6,1,2,1,2,3,4,5,6\n,30.,.01,.8,.9,1.,1"},
    {"", Grids() + kMaterial + "PSHELL,2,1,.1,1,,1\n", "CQUAD4,1,2,1,2,3,4,30.,.01\n,,1,.8,.9,1.,1.1"},
    {"", Grids() + kMaterial + "PSHELL,2,1,.1,1,,1\n", "CQUADR,1,2,1,2,3,4,30.,.01\n,,1,.8,.9,1.,1.1",
     {"CQUADR 1: kept as a CQUAD4"}},
    {"", Grids() + kMaterial + "PSHELL,2,1,.1,1,,1\n",
     "CQUAD8,1,2,1,2,3,4,5,6\n,7,8,.8,.9,1.,1.1,30.,.01\n,1"},
    {"", Grids() + kMaterial + "MAT1,3,7.+4,,.33\nCQUAD4,1,2,1,2,3,4\n",
     "PSHELL,2,1,.1,3,1.2,1,.9,.5\n,-.04,.04,3",
     {"PSHELL 2: the bending material MID2", "PSHELL 2: the coupling material MID4"}},
    {"", Grids() + kMaterial + "CQUAD4,1,2,1,2,3,4\n",
     "PCOMP,2,-.06,.5,40.,HILL,20.,.01,SYM\n,1,.02,45.,YES,1,.03,-45.,YES"},
    {"", Grids() + kMaterial, "PAXSYMH,2,1,1,1,2", {"PAXSYMH 2"}},
    // Line elements and their properties.
    {"", Grids() + kMaterial + "PBAR,2,1,1.,1.,1.,1.\n", "CBAR,1,2,1,2,0.,1.,0.,GGG\n,1,2,.1,.2,.3,.4,.5,.6",
     {"CBAR 1: pins of translations"}},
    {"", Grids() + kMaterial + "PBEAM,2,1,1.,1.,1.,,1.\n",
     "CBEAM,1,2,1,2,0.,1.,0.,BGG\n,4,5,.1,.2,.3,.4,.5,.6\n,7,8", {"CBEAM 1: the warping points SA and SB"}},
    {"", Grids() + kMaterial + "PBEAM,2,1,1.,1.,1.,,1.\n", "CBEAM,1,2,1,2,0.,1.,0.,.5\n,4,5,.1,.2,.3,.4,.5,.6",
     {"CBEAM 1: the built-in twist BIT"}},
    {"", Grids() + kMaterial + "PBAR,2,1,1.,1.,1.,1.\n", "BAROR,,2,,,0.,1.,0.,GOO\nCBAR,1,,1,2"},
    {"", Grids() + kMaterial + "PBEAM,2,1,1.,1.,1.,,1.\n", "BEAMOR,,2,,,0.,1.,0.,GOO\nCBEAM,1,,1,2"},
    {"", Grids() + kMaterial + "PROD,2,1,1.\n", "CROD,1,2,1,2"},
    {"", Grids() + kMaterial + "PTUBE,2,1,1.\n", "CTUBE,1,2,1,2"},
    {"", Grids() + kMaterial + "CBAR,1,2,1,2,0.,1.,0.\n", "PBAR,2,1,1.,.1,.2,.3,.5\n,.1,.2,.3,.4,.5,.6,.7,.8\n,.8,.9,.01"},
    {"", Grids() + kMaterial + "CBEAM,1,2,1,2,0.,1.,0.\n",
     "PBEAM,2,1,1.,.1,.2,.01,.3,.5\n,.1,.2,.3,.4,.5,.6,.7,.8\n,YES,.4,.9,.09,.18,.01,.27,.4\n"
     ",.1,.2,.3,.4,.5,.6,.7,.8\n,YESA,.5,.85,.085,.17,.01,.26,.4\n,NO,1.,.8,.08,.16,.01,.24,.3\n"
     ",.8,.9,.1,.2,.3,.4,.5,.6\n,.7,.8,.9,1.,.01,.02,.03,.04",
     {"PBEAM 2: the shear relief S1, S2", "PBEAM 2: the non-structural inertia NSI",
      "PBEAM 2: the warping coefficient CW", "PBEAM 2: the place M1, M2"}},
    {"", Grids() + kMaterial + "CBAR,1,2,1,2,0.,1.,0.\n", "PBARL,2,1,MSCBML0,I\n,1.,.8,.6,.1,.1,.1,.5"},
    {"", Grids() + kMaterial + "CBEAM,1,2,1,2,0.,1.,0.\n",
     "PBEAML,2,1,MSCBML0,TUBE\n,.5,.4,.1,YESA,.5,.45,.35,.1\n,NO,1.,.4,.3,.1"},
    {"", Grids() + kMaterial + "CROD,1,2,1,2\n", "PROD,2,1,1.,.5,.2,.1"},
    {"", Grids() + kMaterial + "CTUBE,1,2,1,2\n", "PTUBE,2,1,1.,.1,.2,.8"},
    // Rigid elements.
    {"", Grids(), "RBAR,1,1,2,123456,,,123,1.-5\n,20.",
     {"RBAR 1: what it gives behind its last field", "RBAR 1: the thermal expansion ALPHA"}},
    {"", Grids(), "RBAR1,1,1,2,123,1.-5\n,20.",
     {"RBAR1 1: what it gives behind its last field", "RBAR1 1: the thermal expansion ALPHA"}},
    {"", Grids(), "RBE2,1,1,123,2,3,4,5,6\n,7,1.-5,20.", {"RBE2 1: the thermal expansion ALPHA"}},
    {"", Grids(), "RBE3,1,,1,123456,1.,123,2,3\n,4,2.,12,5,6\n,UM,2,3,5,1,3,2\n,ALPHA,1.-5,20.",
     {"RBE3 1: its groups differ", "RBE3 1: the UM freedoms", "RBE3 1: the thermal expansion ALPHA"}},
    // Springs, bushes, gaps, welds and fasteners.
    {"", Grids() + "PBUSH,2,K,1.,2.,3.,4.,5.,6.\n" + kSystem, "CBUSH,1,2,1,2,0.,1.,0.,2\n,.3,2,.1,.2,.3",
     {"CBUSH 1: the offset OCID, S1 to S3"}},
    {"", Grids() + "CBUSH,1,2,1,2,0.,1.,0.\n",
     "PBUSH,2,K,1.,2.,3.,4.,5.,6.\n,,B,.1,.2,.3,.4,.5,.6\n,,GE,.01,.02,.03,.04,.05,.06\n"
     ",,RCV,.5,.6,.7,.8\n,,M,2."},
    {"", Grids() + "PELAS,2,1.+3,.02,.5\n", "CELAS1,1,2,1,1,2,1"},
    {"", Grids(), "CELAS2,1,1.+3,1,1,2,1,.02,.5"},
    {"", Grids() + "CELAS1,1,2,1,1,2,1\nCELAS1,3,4,1,2,2,2\n", "PELAS,2,1.+3,.02,.5,4,2.+3,.03,.6"},
    {"", Grids() + kSystem + "PGAP,2,.01\n", "CGAP,1,2,1,2,0.,1.,0.,2", {"warning 64: CGAP 1"}},
    {"", Grids() + "CGAP,1,2,1,2,0.,1.,0.\n", "PGAP,2,.01,10.,1.+6,1.-2,1.+4,.3,.2\n,.5,50.,.01"},
    {"", Grids() + kMaterial + "PWELD,2,1,.5\nPSHELL,10,1,.1,1\nPSHELL,20,1,.1,1\n" +
             "CORD2R,5,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.\n",
     "CWELD,1,2,,PARTPAT,1,2,,5\n,10,20\n,1.,2.,3.",
     {"CWELD 1: the element system MCID", "CWELD 1: the point XS, YS, ZS"}},
    {"", Grids() + kMaterial + "PSHELL,10,1,.1,1\nPSHELL,20,1,.1,1\nCWELD,1,2,5,PARTPAT\n,10,20\n",
     "PWELD,2,1,.5,,,ON,,SPOT\n,.2,5.",
     {"PWELD 2: MSET", "PWELD 2: the TYPE", "PWELD 2: the length limits LDMIN and LDMAX"}},
    {"", Grids() + kMaterial + "PFAST,2,.5,,,1.,1.,1.,1.\nPSHELL,10,1,.1,1\nPSHELL,20,1,.1,1\n",
     "CFAST,1,2,PROP,10,20,,1,2\n,1.,2.,3.", {"CFAST 1: the point XS, YS, ZS"}},
    {"", Grids() + kMaterial + kSystem + "PSHELL,10,1,.1,1\nPSHELL,20,1,.1,1\nCFAST,1,99,PROP,10,20,5\n",
     "PFAST,99,.5,2,1,1.e4,2.e4,3.e4,1.e3\n,2.e3,3.e3,.01,.02,1.2e-5,20.,.001",
     {"PFAST 99: the stiffness system MCID", "PFAST 99: the thermal expansion ALPHA",
      "PFAST 99: the length COINL"}},
    {"", Grids() + "PVISC,2,1.,2.\n", "CVISC,1,2,1,2", {"CVISC) is not written"}},
    {"", Grids() + "CVISC,1,2,1,2\nCVISC,3,4,1,2\n", "PVISC,2,1.,2.,,4,3.,4."},
    // Masses.
    {"", Grids() + kSystem, "CONM1,4,2,2,1.,.1,2.,.2,.3\n,3.,.4,.5,.6,1.,.7,.8,.9\n,.1,1.,.2,.3,.4,.5,.6,1.",
     {"CONM1 4: coupling terms that no rigid body has"}},
    {"", Grids() + kSystem, "CONM2,1,2,2,5.,.1,.2,.3\n,1.,.1,2.,.2,.3,3."},
    {"", Grids(), "PMASS,2,1.,3,2.,4,3.,5,4.", {"a mass without a CONM2 (PMASS)"}},
    // Boundary surfaces.
    {kHeat, Grids() + kSolid + kRadiation, "CHBDYE,50,1,3,1,1,7,7",
     {"CHBDYE 50: the radiation views IVIEWF and IVIEWB"}},
    {kHeat, Grids() + kSolid + kRadiation, "CHBDYG,50,,AREA3,1,1,7,7\n,1,2,3",
     {"CHBDYG 50: the radiation views IVIEWF and IVIEWB"}},
    // Constraints.
    {kStatic, Grids(), "SPC,1,1,123,.1,2,456,.2"},
    {kStatic, Grids(), "SPC1,1,123,1,THRU,5"},
    {kStatic, Grids() + "SPC1,2,123,1\nSPC1,3,456,2\n", "SPCADD,1,2,3"},
    {kStatic, Grids() + "SPC1,1,123,1,2\n", "SPCD,1,1,1,.1,2,2,.2"},
    {"SOL 101\nCEND\nSUBCASE 1\nMPC=1\n", Grids(), "MPC,1,1,1,1.,2,1,-1.\n,,3,2,.5"},
    {"SOL 101\nCEND\nSUBCASE 1\nMPC=1\n", Grids() + "MPC,2,1,1,1.,2,1,-1.\nMPC,3,3,1,1.,4,1,-1.\n",
     "MPCADD,1,2,3"},
    // Loads.
    {kStatic, Grids() + kSystem, "FORCE,1,1,2,10.,1.,2.,3."},
    {kStatic, Grids() + kSystem, "MOMENT,1,1,2,10.,1.,2.,3."},
    {kStatic, Grids() + kSystem, "GRAV,1,2,9.81,0.,0.,-1.,-1"},
    {kStatic, Grids() + kSystem, "ACCEL1,1,2,9.81,0.,0.,-1.\n,1,THRU,5"},
    {kStatic, Grids() + "FORCE,2,1,,1.,1.\nFORCE,3,2,,1.,1.\n", "LOAD,1,2.,3.,2,4.,3"},
    {kStatic, Grids() + kMaterial + "PBAR,2,1,1.,1.,1.,1.\nCBAR,1,2,1,2,0.,1.,0.\n",
     "PLOAD1,1,1,FZE,FRPR,.2,10.,.8,20.", {"PLOAD1 1: a load at a point or on part of an element"}},
    {kStatic, Grids() + kMaterial + kSystem + "PSHELL,2,1,.1,1\nCQUAD4,1,2,1,2,3,4\n",
     "PLOAD4,1,1,1.,2.,3.,4.\n,2,0.,0.,1.,SURF,X",
     {"PLOAD4 1: the corner pressures differ"}},
    {kStatic + "TEMPERATURE(LOAD)=1\n", Grids(), "TEMP,1,1,100.,2,200.,3,300."},
    {kStatic + "TEMPERATURE(LOAD)=1\n", Grids(), "TEMPD,1,100.,2,200.,3,300.,4,400.",
     {"temperature set 2, 3, 4: this load set reaches no subcase"}},
    // Dynamic loads.
    {"SOL 109\nCEND\nSUBCASE 1\nDLOAD=1\nTSTEP=1\n",
     Grids() + "TSTEP,1,10,.1\nTLOAD1,2,5,,,7\nTLOAD1,3,6,,,7\nFORCE,6,2,,1.,1.\n" + kPulse,
     "DLOAD,1,2.,3.,2,4.,3"},
    {"SOL 109\nCEND\nSUBCASE 1\nDLOAD=1\nTSTEP=1\n", Grids() + "TSTEP,1,10,.1\n" + kPulse,
     "TLOAD1,1,5,.1,LOAD,7,.1,.2", {"TLOAD1 1: the initial values US0 and VS0", "TLOAD1 1: the delay"}},
    {"SOL 111\nCEND\nSUBCASE 1\nDLOAD=1\nMETHOD=1\nFREQUENCY=1\n",
     Grids() + "EIGRL,1,,,5\nFREQ,1,1.\n" + kPulse, "RLOAD1,1,5,.1,.2,7,7,LOAD",
     {"RLOAD1 1: the imaginary part TD", "RLOAD1 1: the delay"}},
    {"SOL 111\nCEND\nSUBCASE 1\nDLOAD=1\nMETHOD=1\nFREQUENCY=1\n",
     Grids() + "EIGRL,1,,,5\nFREQ,1,1.\n" + kPulse, "RLOAD2,1,5,.1,.2,7,7,LOAD",
     {"RLOAD2 1: the delay"}},
    // Heat.
    {"SOL 153\nCEND\nSUBCASE 1\nSPC=1\n", Grids() + "MAT4,1,45.\n", "TEMPBC,1,STAT,100.,1,200.,2,300.,3"},
    {kHeat, Grids() + "MAT4,1,45.\nSPC,1,5,,20.\n", "SLOAD,1,1,10.,2,20.,3,30."},
    {kHeat, Grids() + kSolid + "CTETRA,2,2,1,2,3,5\nSPC,1,5,,20.\n", "QVOL,1,10.,1,1,2",
     {"QVOL 1: the control node CNTRLND"}},
    {kHeat, Grids() + kSolid + "CHBDYE,50,1,3\nCHBDYE,51,1,2\nSPC,1,5,,20.\n", "QBDY1,1,100.,50,51"},
    {kHeat, Grids() + kSolid + "CHBDYG,50,,AREA3\n,1,2,3\nPCONV,3,1\nSPOINT,99\nSPC,1,99,,20.\n",
     "CONV,50,3,1,99,99,99,99",
     {"CONV 50: the film node FLMND", "CONV 50: the control node CNTRLND"}},
    {kHeat, Grids() + "MAT4,1,45.,,,10.\nPSOLID,2,1\nCTETRA,1,2,1,2,3,4\nCHBDYE,50,1,3\nSPOINT,99\n"
                      "SPC,1,99,,20.\nCONV,50,3,,,99\n",
     "PCONV,3,1,1,.25,0"},
    {kHeat, Grids() + kSolid + "CHBDYE,50,1,3,,,7,7\nSPOINT,99\nSPC,1,99,,20.\nRADBC,99,1.,,50\n"
                               "PARAM,SIGMA,5.67-8\nPARAM,TABS,273.\n",
     "RADM,7,.4,.6"},
    {kHeat, Grids() + kSolid + "CHBDYE,50,1,3,,,7,7\nCHBDYE,51,1,2,,,7,7\nSPOINT,99\nSPC,1,99,,20.\n"
                               "RADM,7,.4,.6\nPARAM,SIGMA,5.67-8\nPARAM,TABS,273.\n",
     "RADBC,99,.5,99,50,51", {"RADBC 99: the control node CNTRLND"}},
};
// clang-format on

using LongestCards = DeckTest;

// The case control of a card's deck, without a LOAD or SPC that no card of the deck has a set 1
// of: a solver stops on such a deck, and the check of references says so.
std::string Selecting(std::string control, const std::string& bulk) {
  // `bulk` has to be in free fields, since a card of set 1 is known by its text up to the second
  // comma. The test therefore passes the card as the table has it, and all three spellings get the
  // same case control.
  const auto has = [&bulk](std::initializer_list<const char*> names) {
    return std::ranges::any_of(names, [&bulk](const char* name) {
      const std::string card = std::string(name) + ",1,";
      // A name counts only at the start of the text or behind a line break; otherwise "LOAD,1,"
      // would be found inside "DLOAD,1,". The closing comma keeps set 10 from passing for set 1.
      return bulk.starts_with(card) || bulk.find("\n" + card) != std::string::npos;
    });
  };
  const auto drop = [&control](const std::string& line) {
    // Searching with the line break in front keeps "LOAD=1\n" from matching the end of
    // "DLOAD=1\n". That break stays when the line is erased, so "SUBCASE 1\nLOAD=1\nSPC=1\n"
    // becomes "SUBCASE 1\nSPC=1\n".
    const std::size_t at = control.find("\n" + line);
    if (at != std::string::npos) control.erase(at + 1, line.size());
  };
  // For kStatic with the card SPC1,1,123,1,THRU,5 none of these is found, so LOAD=1 goes and SPC=1
  // stays. A row with another kind of load needs its name here, or the request for it would be
  // dropped.
  if (!has({"FORCE", "MOMENT", "GRAV", "ACCEL1", "PLOAD1", "PLOAD4", "SPCD", "SLOAD", "QVOL",
            "QBDY1", "RFORCE", "LOAD"})) {
    drop("LOAD=1\n");
  }
  // TEMPBC stands among the constraints because it prescribes temperatures, which a heat run
  // selects through SPC.
  if (!has({"SPC", "SPC1", "SPCADD", "TEMPBC"})) drop("SPC=1\n");
  return control;
}

// The small spelling sets the measure: the other two must give the same messages in the same order
// and the same written cards. A field read from a wrong column thus shows as a difference even
// where the row expects nothing of it.
TEST_F(LongestCards, AreReadInEverySpellingAndNameWhatTheyLose) {
  for (const auto& [control, others, card, lost] : kCards) {
    // All rows run in this one test, so a failure needs the card's text to tell which row it
    // belongs to.
    SCOPED_TRACE(card);
    // The messages and the cards written from the first spelling.
    std::optional<std::pair<Lines, Lines>> first;
    for (const auto spell : {InSmallFields, InLargeFields, InFreeFields}) {
      const std::string bulk = others + spell(card);
      // A row without case control is read as bulk data alone, with neither BEGIN BULK nor
      // ENDDATA.
      Translate(control.empty()
                    ? bulk
                    : Selecting(control, others + card) + "BEGIN BULK\n" + bulk + "ENDDATA");
      const Lines shown = Messages();
      for (const std::string& name : lost) EXPECT_THAT(shown, Contains(HasSubstr(name)));
      // This also holds for an empty list, so a card that loses nothing may be silent. A card
      // refused in every spelling would pass the comparison below, and this check is what catches
      // it.
      EXPECT_THAT(shown, Each(Not(AnyOf(HasSubstr("error"), HasSubstr("not translated"),
                                        HasSubstr("card left out")))));
      if (first) {
        EXPECT_EQ(shown, first->first);
        EXPECT_EQ(Cards(), first->second);
      } else {
        first = {shown, Cards()};
      }
    }
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
