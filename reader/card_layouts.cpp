// The raw fields of every card, as the importers get them.
//
// A row gives the card names, their group key, their fields in deck order from raw field 1 on, and
// perhaps a rule (card_rules.h) for what the row cannot say, with the field that the rule refuses
// in any case, so that a long card that holds one is not kept whole. A card always has all the
// fields of its row; a blank one without a default is "". Whatever else the deck gives follows
// behind them.
//
//   int, real    the kind of the fields that follow; a real is in C notation and has a point
//   either       an integer or a real, left as it is because each has a meaning of its own
//   id           an integer above zero: the number of this card or of one that it names
//   ids          an id, THRU or BY
//   word         anything, in upper case
//   blank        must be blank
//   -            a field that the format does not use, handed over as it is
//   |            the end of a line of eight fields
//   A=1.  A=B    the default of a blank field: a value, or that of field B
//   A!           must not be blank, which also holds for a card's first field
//   end          the card has no further fields
//   list A       any number of these, without blanks
//   groups A B   whole groups of these, without the blank groups; at most n after "max n"
//   pairs A B    the same, also when blanks between the pairs put them out of step
//   lines        behind the line of the last of these fields, a blank line means nothing
//   runs n       a run of more than n blank lines means what n of them mean
//   most n       the card has no more than n fields behind its name, blanks and all
//   gaps n       from raw field n on a blank field means nothing: the rule takes the blanks out, or
//                the importer reads no field there but asks whether any is given. Without n,
//                behind the fields of the row

#include "reader/card_rules.h"
#include "reader/layout.h"

namespace deck {
namespace {

// clang-format off
constexpr LayoutRow kRows[] = {
    // Tables. From raw field 9 on they hold whole pairs, then ENDT.
    {"TABLED1", "tables_d", "id TID word XAXIS YAXIS int EXTRAP - - - - lines", TablePoints},
    {"TABLED2", "tables_d", "id TID real X1 int EXTRAP - - - - - lines", TablePoints},
    {"TABLEM1", "tables_m", "id TID word XAXIS YAXIS int EXTRAP - - - - lines", TablePoints},
    {"TABLEM2", "tables_m", "id TID real X1 int EXTRAP - - - - - lines", TablePoints},
    {"TABLES1 TABLEH1", "tables", "id TID - - - - - - - lines", TablePoints},
    {"TABLEST", "tables", "id TID - - - - - - - lines", TableOfTables},
    {"TABDMP1", "tables_sdamping", "id TID word TYPE=G - - - - - - lines", TablePoints},

    {"CORD2R CORD2C CORD2S", "coords", "id CID int RID real A1 A2 A3 B1 B2 B3 | C1 C2 C3 end"},

    // Materials. MAT4's RHO stays blank: a default would overwrite that of a MAT1 of the same id.
    {"MAT1", "materials", "id MID real E G NU RHO A TREF GE | ST SC SS int MCSID end", PoissonFromModuli},
    {"MAT8", "materials", "id MID real E1 E2 NU12 G12 G1Z G2Z RHO | A1 A2 TREF XT XC YT YC S | GE F12 STRN lines gaps"},
    {"MAT4", "thermal_materials", "id MID real K CP RHO H MU HGEN REFENTH | TCH TDELTA QLAT lines gaps"},
    {"MATT1", "MATT1", "id MID int E G NU RHO A - GE | ST SC SS lines gaps"},
    {"MATT4", "MATT4", "id MID int K CP - H MU HGEN lines gaps"},
    {"MATS1", "MATS1", "id MID int TID word TYPE real H int YF=1 HR=1 real LIMIT1 LIMIT2 lines gaps"},

    // Analysis controls. Fields that no importer reads have no default, so they are blank unless given.
    {"PARAM", "params", "word N V1 lines gaps 4", ParameterValue},
    {"EIGR", "methods", "id SID word METHOD real F1 F2 int NE ND - - | word NORM=MASS int G C lines gaps", NormAtSeven},
    {"EIGRL", "methods", "id SID real V1 V2 int ND MSGLVL MAXSET real SHFSCL word NORM=MASS lines gaps"},
    {"EIGB", "methods", "id SID word METHOD real L1 L2 int NEP NDP NDN - | word NORM int G C lines gaps", RootsFromEstimate},
    {"FREQ", "frequencies", "id SID list real F"},
    {"FREQ1", "frequencies", "id SID real F1=0. DF int NDF=1 lines gaps"},
    {"FREQ2", "frequencies", "id SID real F1 F2 int NF=1 lines gaps"},
    {"FREQ3", "frequencies", "id SID real F1 F2=F1 word TYPE=LINEAR int NEF=10 real CLUSTER=1. lines gaps"},
    {"FREQ4", "frequencies", "id SID real F1=0. F2=1.E20 FSPD=.1 int NFM=3 lines gaps"},
    {"FREQ5", "frequencies", "id SID real F1=0. F2=1.E20 list real FR"},
    {"NLPARM", "nlparms", "id ID int NINC=10 real DT word KMETHOD int KSTEP MAXITER=25 word CONV INTOUT"
                          " | real EPSU=.01 EPSP=.01 EPSW=.01 int MAXDIV MAXQN MAXLS real FSTRESS LSTOL=.5"
                          " | int MAXBIS - - - real MAXR - RTOLB lines gaps"},
    // Further intervals follow in deck order: N, DT and NO at 10 to 12, at 18 to 20 and so on.
    {"TSTEP", "tsteps", "id SID int N real DT int NO lines"},
    {"TSTEPNL", "tstepnls", "id ID int NDT real DT int NO word METHOD=ADAPT int KSTEP=2 MAXITER=10 word CONV=PW"
                            " | real EPSU=.01 EPSP=.001 EPSW=1.E-6 int MAXDIV MAXQN MAXLS real FSTRESS -"
                            " | int MAXBIS ADJUST MSTEP real RB MAXR UTOL RTOLB lines gaps"},

    // Nodes.
    {"GRID", "nodes", "id ID int CP=0 real X1=0. X2=0. X3=0. int CD=0 PS SEID end"},
    {"SPOINT", "spoints", "list ids ID"},

    // These three fill the blank fields of GRID, CBAR and CBEAM, and are not handed over.
    {"GRDSET", "", "- int CP - - - CD PS SEID end"},
    {"BAROR BEAMOR", "", "- int PID - - either X1 X2 X3 word OFFT end"},

    // Solids and shells. An integer THETA is the id of a coordinate system.
    {"CTETRA", "elements", "id EID PID=EID G1 G2 G3 G4 int G5 G6 | G7 G8 G9 G10 end", LowerOrder<4>},
    {"CPYRAM", "elements", "id EID PID=EID G1 G2 G3 G4 G5 int G6 | G7 G8 G9 G10 G11 G12 G13 end", LowerOrder<5>},
    {"CPENTA", "elements", "id EID PID=EID G1 G2 G3 G4 G5 G6 | int G7 G8 G9 G10 G11 G12 G13 G14 | G15 end", LowerOrder<6>},
    {"CHEXA", "elements", "id EID PID=EID G1 G2 G3 G4 G5 G6 | G7 G8 int G9 G10 G11 G12 G13 G14"
                          " | G15 G16 G17 G18 G19 G20 end", LowerOrder<8>},
    {"CTRIA3 CTRIAR", "elements", "id EID PID=EID G1 G2 G3 either THETA real ZOFFS - | - int TFLAG real T1 T2 T3 end",
     ThicknessesAtEight},
    {"CTRIA6", "elements", "id EID PID=EID G1 G2 G3 int G4 G5 G6 | either THETA real ZOFFS T1 T2 T3 int TFLAG end"},
    {"CQUAD4 CQUADR", "elements", "id EID PID=EID G1 G2 G3 G4 either THETA real ZOFFS | - int TFLAG real T1 T2 T3 T4 end"},
    {"CQUAD8", "elements", "id EID PID=EID G1 G2 G3 G4 int G5 G6 | G7 G8 real T1 T2 T3 T4 either THETA real ZOFFS"
                           " | int TFLAG end"},

    // Line elements and connectors. An integer X1 is the grid G0.
    {"CROD CTUBE CVISC", "elements", "id EID PID=EID G1 G2 end"},
    {"CBAR", "elements", "id EID PID=EID GA GB either X1 X2 X3 word OFFT"
                         " | int PA PB real W1A W2A W3A W1B W2B W3B end", Orientation},
    {"CBEAM", "elements", "id EID PID=EID GA GB either X1 X2 X3 word OFFT"
                          " | int PA PB real W1A W2A W3A W1B W2B W3B | int SA SB end", Orientation},
    {"CBUSH", "elements", "id EID PID=EID GA int GB either X1 X2 X3 int CID | real S int OCID real S1 S2 S3 end", Orientation},
    {"CGAP", "elements", "id EID PID=EID GA GB either X1 X2 X3 int CID end", Orientation},
    {"CELAS1", "elements", "id EID PID=EID int G1 C1 G2 C2 end"},
    {"CELAS2", "elements", "id EID real K int G1 C1 G2 C2 real GE S end"},
    {"CWELD", "elements", "id EID PID=EID GS word TYPE id GA GB word SPTYP int MCID most 40", WeldPatches},
    {"CFAST", "elements", "id EID PID=EID word TYPE id IDA IDB GS GA GB | real XS YS ZS end"},
    {"CHBDYE", "elements", "id EID EID2 int SIDE IVIEWF IVIEWB RADMIDF RADMIDB end"},
    {"CHBDYG", "elements", "id EID - word TYPE int IVIEWF IVIEWB RADMIDF RADMIDB - | id G1 G2 G3 G4 G5 G6 G7 G8 end"},

    // Masses and rigid elements.
    {"CONM1", "masses", "id EID G int CID real M11 M21 M22 M31 M32 | M33 M41 M42 M43 M44 M51 M52 M53"
                        " | M54 M55 M61 M62 M63 M64 M65 M66 end"},
    {"CONM2", "masses", "id EID G int CID real M X1 X2 X3 - | I11 I21 I22 I31 I32 I33 end"},
    {"RBAR", "rigid_elements", "id EID GA GB int CNA CNB CMA CMB real ALPHA lines gaps"},
    {"RBAR1", "rigid_elements", "id EID GA GB int CB=123456 real ALPHA lines gaps"},
    {"RBE2", "rigid_elements", "id EID GN int CM lines gaps 4", DependentGrids},
    {"RBE3", "rigid_elements", "id EID - REFGRID int REFC lines gaps 6", WeightedGrids},

    // Properties.
    {"PSOLID", "properties", "id PID MID int CORDM word IN STRESS ISOP FCTN end"},
    {"PSHELL", "properties", "id PID int MID1 real T int MID2 real 12I/T3=1. int MID3 real TS/T=.833333 NSM"
                             " | Z1 Z2 int MID4 end"},
    {"PCOMP", "properties", "id PID real Z0 NSM SB word FT real TREF GE word LAM"
                            " | groups int MID real T THETA word SOUT"},
    {"PAXSYMH", "properties", "id PID MID lines gaps"},
    {"PROD", "properties", "id PID MID real A J C NSM end"},
    {"PTUBE", "properties", "id PID MID real OD T NSM OD2 end", SolidTube},
    {"PBAR", "properties", "id PID MID real A I1 I2 J NSM - | C1 C2 D1 D2 E1 E2 F1 F2 | K1 K2 I12 end"},
    {"PBEAM", "properties", "id PID MID real A I1 I2 I12 J NSM runs 3", BeamStations, BeyondBeamEnd},
    {"PBARL PBEAML", "properties", "id PID MID word GROUP TYPE - - - - most 1000", ShapeStations},
    {"PELAS", "properties", "groups max 2 id PID! real K GE S"},
    {"PDAMP", "properties", "groups id PID! real B"},
    {"PMASS", "properties", "groups id PID! real M"},
    {"PVISC", "properties", "groups max 2 id PID! real CE CR blank GAP", GroupsOfThree},
    {"PBUSH", "properties", "id PID lines", BushLines, BeforeBushKeyword},
    {"PGAP", "properties", "id PID real U0 F0 KA KB KT MU1 MU2=MU1 | TMAX MAR=100. TRMIN=.001 end", GapStiffnesses},
    {"PWELD", "properties", "id PID MID real D - - word MSET - TYPE lines"},
    {"PFAST", "properties", "id PID real D int MCID MFLAG real KT1 KT2 KT3 KR1 | KR2 KR3 MASS GE ALPHA TREF COINL end"},

    // Constraints.
    {"SPC", "spcs", "id SID groups max 2 id G! int C=0 real D=0."},
    {"SPC1", "spcs", "id SID int C list ids G"},
    {"SPCADD", "spcadds", "id SID list id S"},
    {"MPC", "mpcs", "id SID lines", ConstraintTerms},
    {"MPCADD", "mpcadds", "id SID list id S"},

    // Loads.
    {"LOAD", "load_combinations", "id SID real S! pairs real SI! id LI!"},
    {"FORCE MOMENT", "loads", "id SID G int CID real F N1=0. N2=0. N3=0. end"},
    {"GRAV", "loads", "id SID int CID real A N1=0. N2=0. N3=0. int MB end"},
    {"ACCEL1", "loads", "id SID int CID real A N1=0. N2=0. N3=0. blank GAP GAP | list ids G"},
    {"RFORCE", "loads", "id SID int G CID real A R1 R2 R3 int METHOD | real RACC int MB IDRF end"},
    // A blank X2 makes a PLOAD1 a load at one point.
    {"PLOAD1", "loads", "id SID EID word TYPE SCALE real X1 P1 X2 P2 end"},
    {"PLOAD4", "loads", "id SID EID real P1=0. P2=P1 P3=P1 P4=P1 ids G1 int G3 | CID real N1 N2 N3 word SORL LDIR end"},
    {"SPCD", "loads", "id SID groups max 2 id G! int C=0 real D=0."},

    // Dynamic loads. An integer DELAY, DPHASE or table field names another card; a real is a value.
    {"DLOAD", "dloads", "id SID real S! pairs real SI! id LI!"},
    {"TLOAD1", "dload_entries", "id SID EXCITEID either DELAY word TYPE either TID real US0 VS0 lines gaps"},
    {"RLOAD1", "dload_entries", "id SID EXCITEID either DELAY DPHASE TC TD word TYPE lines gaps"},
    {"RLOAD2", "dload_entries", "id SID EXCITEID either DELAY DPHASE TB TP word TYPE lines gaps"},

    // Temperatures and heat.
    {"TEMP", "loads", "id SID pairs id G! real T=0."},
    {"TEMPD", "tempds", "groups max 4 id SID! real T=0."},
    {"TEMPBC", "loads", "id SID word TYPE=STAT lines", BoundaryTemperatures},
    {"SLOAD", "loads", "id SID groups max 3 id G! real F=0."},
    {"QVOL", "loads", "id SID real QVOL int CNTRLND list ids EID"},
    {"QBDY1", "loads", "id SID real Q0 list ids EID"},
    {"CONV", "bcs", "id EID PCONID int FLMND CNTRLND TA1 TA2 TA3 TA4 | TA5 TA6 TA7 TA8 lines gaps"},
    {"PCONV", "convection_properties", "id PCONID int MID FORM real EXPF int FTYPE lines gaps"},
    {"RADM", "bcs", "id RADMID real ABSORP EMIS lines gaps"},
    {"RADBC", "bcs", "id NODAMB real FAMB=1. int CNTRLND list ids EID"},

    // Cards that are only reported, and so not checked. They have a group so that new objects keep
    // clear of their ids, which other cards may name. Every other card goes under "untranslated".
    {"TABLED3 TABLED4 TABLEM3 TABLEM4 TABLEHT TABRND1", "tables", ""},
    {"CORD1R CORD1C CORD1S CORD3G CORD3R", "coords", ""},
    {"MAT2 MAT3 MAT5 MAT9 MAT10 MAT11 MAT12 MATHE MATHP", "materials", ""},
    {"EPOINT", "spoints", ""},
    {"PCOMPG PCOMPLS PCOMPS PLPLANE PLSOLID PPLANE PSHEAR PBEND PBCOMP PBMSECT PBRSECT PBUSH1D",
     "properties", ""},
    {"CONROD CSHEAR CBEND CBUSH1D CELAS3 CELAS4 CDAMP1 CDAMP2 CDAMP3 CDAMP4 CMASS1 CMASS2 CMASS3 CMASS4"
     " CQUAD CQUADX CTRIAX CTRIAX6 CHBDYP PLOTEL RBE1 RROD RSPLINE RTRPLT", "elements", ""},
    {"FORCE1 FORCE2 MOMENT1 MOMENT2 PLOAD PLOAD2 PLOADX1 PLOADE1 ACCEL DAREA DEFORM LSEQ TIC"
     " TEMPP1 TEMPRB QBDY2 QBDY3 QHBDY QVECT", "loads", ""},
    {"TLOAD2 ACSRCE", "dload_entries", ""},
};
// clang-format on

}  // namespace

std::span<const LayoutRow> LayoutRows() { return kRows; }

}  // namespace deck
