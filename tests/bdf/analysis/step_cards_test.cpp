/*
 * Checks what the cards of analysis steps become when a deck is imported and written again, for
 * modes, buckling, nonlinear, transient, frequency response and heat transfer runs. Translate
 * joins a control section and bulk data into one deck and runs it through both directions; Cards,
 * CaseControl and Messages then tell what was written and what was reported. Other tests change
 * the imported step through StepOf, call Write again and look at the new deck, which shows how
 * values set by the host reach the cards.
 */
#include "src/bdf/share/steps/step_settings.h"
#include "tests/support/deck_test.h"
#include "tests/support/written_decks.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// In these control sections set 3 is that of the card under test, so a table entry needs only the
// card itself. METHOD=1 and DLOAD=2 select supporting cards.
const std::string kModes = "SOL 103\nCEND\nMETHOD=3";
// A buckling run takes its METHOD in the second subcase; the first is the static one whose load is
// scaled.
const std::string kBuckling = "SOL 105\nCEND\nSUBCASE 1\nSUBCASE 2\nMETHOD=3";
const std::string kNonlinear = "SOL 106\nCEND\nNLPARM=3";
const std::string kTransient = "SOL 109\nCEND\nTSTEP=3";
const std::string kResponse = "SOL 111\nCEND\nMETHOD=1\nDLOAD=2\nFREQ=3";
const std::string kNonlinearTransient = "SOL 129\nCEND\nDLOAD=2\nTSTEPNL=3";
const std::string kSteadyHeat = "SOL 153\nCEND\nNLPARM=3";
const std::string kTransientHeat = "SOL 159\nCEND\nDLOAD=2\nTSTEPNL=3";

// What DLOAD=2 selects, where a deck is read only with a dynamic load in every subcase.
std::string DynamicLoadOf(const std::string& control) {
  // TLOAD1 2 applies load set 7 over time by table 8, which is 1 at time 0 and at time 1. The grid
  // point is there for the load to act on.
  const std::string pulse = "\nTLOAD1,2,7,,,8\nTABLED1,8\n,0.,1.,1.,1.,ENDT\nGRID,1";
  if (control == kNonlinearTransient) return pulse + "\nFORCE,7,1,,1.,1.";
  if (control == kTransientHeat) return pulse + "\nSLOAD,7,1,1.";
  // Matched by its beginning, as the SOL 112 section is spelled out in its table and has no
  // constant here.
  if (control.starts_with("SOL 112")) return pulse + "\nFORCE,7,1,,1.,1.";
  // kResponse selects DLOAD=2 as well, but a test that needs the load there brings its own RLOAD2.
  return "";
}

// Adds to DeckTest what these tests share: decks put together from two halves, the step of a
// subcase, and the messages about one kind of card.
class StepCards : public DeckTest {
 protected:
  // Hides the Translate of DeckTest, which takes a whole deck as one string. The control section
  // comes first, so its lines keep their numbers in messages.
  void Translate(const std::string& control, const std::string& bulk) {
    DeckTest::Translate(control + "\nBEGIN BULK\n" + bulk + "\nENDDATA");
  }

  QxVmkDataAnalysisStep& StepOf(int subcase) const {
    // The last step of the subcase. back() needs at least one, so this must not be asked of a
    // subcase without steps.
    return *GroupToVector<QxVmkDataAnalysisStep>(
                Get<QxVmkDataSubCase>(subcase).GetAnalysisStepGroup())
                .back();
  }

  // Those about cards of that name.
  Lines MessagesOf(const std::string& name) const {
    Lines lines = Messages();
    // The colon in front and the blank behind make the name match as a whole: \": EIGR \" is found
    // in a message about EIGR 3, but not in one about EIGRL 3.
    std::erase_if(lines, [&](const std::string& line) {
      return line.find(": " + name + " ") == std::string::npos;
    });
    return lines;
  }
};

// EIGRL,1,,,5 gives EIGRL. A text without a comma is given back whole.
std::string NameOf(const std::string& card) { return card.substr(0, card.find(',')); }

// Cards go in with id 3 and come back with id 1, so an id that was merely copied would be noticed.
// What is lost must be named, but only where it matters: a MAXSET of 7 goes without a word while
// one of 12 is reported, and so it is with an INTOUT of NO and one of ALL.
TEST_F(StepCards, ComeBackWithWhatTheyMeanOrSayWhatTheyLose) {
  // An entry that leaves out its last string has an empty `warning`, which stands for no message
  // about the card. In the TSTEP with two intervals, 3 steps of .1 end at 0.3 and 10 more of .5
  // would end at 5.3, hence the two times in its warning.
  const struct {
    std::string control, card, written, warning;
  } cases[] = {
      {kModes, "EIGRL,3,,,12", "EIGRL,1,,,12,,,,MASS"},
      {kModes, "EIGRL,3", "EIGRL,1,,,,,,,MASS"},
      {kModes, "EIGRL,3,-1.,500.,,,,,MAX", "EIGRL,1,-1.,500.,,,,,MAX"},
      {kModes, "EIGRL,3,0.,,12", "EIGRL,1,0.,,12,,,,MASS"},
      {kModes, "EIGRL,3,,0.,12", "EIGRL,1,,0.,12,,,,MASS"},
      {kModes, "EIGRL,3,0.,500.", "EIGRL,1,0.,500.,,,,,MASS"},
      {kModes, "EIGRL,3,,,4,2", "EIGRL,1,,,4,,,,MASS", "diagnostic level MSGLVL"},
      {kModes, "EIGRL,3,,,4,,7", "EIGRL,1,,,4,,,,MASS"},
      {kModes, "EIGRL,3,,,4,,12", "EIGRL,1,,,4,,,,MASS", "block size MAXSET"},
      {kModes, "EIGRL,3,,,4,,,1.5", "EIGRL,1,,,4,,,,MASS", "first flexible mode SHFSCL"},
      {kModes, "EIGRL,3,,,4\n,NUMS=2", "EIGRL,1,,,4,,,,MASS", "behind its last field"},
      {kModes, "EIGR,3,LAN,0.,,,4", "EIGR,1,LAN,,,,4,,,MASS"},
      {kModes, "EIGR,3,LAN,1.,500.,,4\n,MAX", "EIGR,1,LAN,1.,500.,,4,,,MAX"},
      {kModes, "EIGR,3,INV,1.,500.,2,4", "EIGR,1,INV,1.,500.,,4,,,MASS", "NE is left out"},
      {kModes, "EIGR,3,MGIV,,,,4", "EIGR,1,LAN,,,,4,,,MASS", "METHOD becomes LAN"},
      {kModes, "EIGR,3,INV,1.,,,4", "EIGR,1,LAN,1.,,,4,,,MASS",
       "EIGR 3: INV needs a range of frequencies, and F2 is not above F1; read as LAN"},
      {kModes, "EIGR,3,INV,5.,2.,,4", "EIGR,1,LAN,5.,2.,,4,,,MASS", "EIGR 3: INV needs"},
      // A bound near zero is still one, and INV still has its range.
      {kModes, "EIGR,3,INV,,1.-13,,4", "EIGR,1,INV,,1.-13,,4,,,MASS"},
      {kBuckling, "EIGRL,3,0.,,5", "EIGRL,1,,,5", "range of eigenvalues is left out; only"},
      {kBuckling, "EIGRL,3,,2.", "EIGRL,1,,,1", "it gives no count; the step finds one mode"},
      // An EIGB scales its modes by NORM = MAX, unless it says otherwise.
      {kBuckling, "EIGB,3,INV,,,,5", "EIGRL,1,,,5", "NORM = MAX is left out"},
      {kBuckling, "EIGRL,3,,,5,,,,MAX", "EIGRL,1,,,5", "NORM = MAX is left out"},
      {kBuckling, "EIGB,3,INV,,,,5\n,POINT,7,3\nGRID,7", "EIGRL,1,,,5", "NORM = POINT is left out"},
      {kResponse, "FREQ,3,10.,20.5", "FREQ,1,10.,20.5"},
      {kResponse, "FREQ1,3,10.,5.,11", "FREQ1,1,10.,5.,11"},
      {kResponse, "FREQ1,3,10.,5.", "FREQ1,1,10.,5.,1"},
      {kResponse, "FREQ2,3,1.,8.,6", "FREQ2,1,1.,8.,6"},
      {kResponse, "FREQ3,3,1.,8.,LOG,4,2.", "FREQ3,1,1.,8.,LOG,4,2."},
      {kResponse, "FREQ4,3,5.,200.,.2,5", "FREQ4,1,5.,200.,.2,5"},
      {kResponse, "FREQ1,3,1.,1.,2\nFREQ1,3,7.,1.,2", "FREQ1,1,7.,1.,2", "replaces the others"},
      {kTransient, "TSTEP,3,29,.01", "TSTEP,1,29,.01"},
      {kTransient, "TSTEP,3,3,.1\n,,10,.5", "TSTEP,1,3,.1",
       "first interval of time steps is kept, so the run ends at 0.3 instead of 5.3"},
      {"SOL 112\nCEND\nDLOAD=2\nTSTEP=3", "TSTEP,3,3,.1", "TSTEP,1,3,.1"},
      {kNonlinear, "NLPARM,3", "NLPARM,1,10,,,,,,,.01,.01,.01"},
      {kNonlinear, "NLPARM,3,1", "NLPARM,1,1,,,,,,,.01,.01,.01"},
      {kNonlinear, "NLPARM,3,93,,,,40,UW\n,.001,,.002,,,,,.7",
       "NLPARM,1,93,,,,40,UW,,.001,.01,.002,,,,,.7"},
      {kNonlinear, "NLPARM,3,5,,,,,UPW", "NLPARM,1,5,,,,,,,.01,.01,.01", "CONV is not kept"},
      {kNonlinear, "NLPARM,3,5,2.,AUTO,5", "NLPARM,1,5,,,,,,,.01,.01,.01", "creep time"},
      {kNonlinear, "NLPARM,3,5,,,,,,NO", "NLPARM,1,5,,,,,,,.01,.01,.01"},
      {kNonlinear, "NLPARM,3,5,,,,,,ALL", "NLPARM,1,5,,,,,,,.01,.01,.01", "INTOUT ALL is left out"},
      {kSteadyHeat, "NLPARM,3,,,,,,P\n,,.001", "NLPARM,1,,,,,,P,,.01,.001,.01"},
      {kSteadyHeat, "NLPARM,3,4", "NLPARM,1,,,,,,,,.01,.01,.01", "NINC"},
      {kNonlinearTransient, "TSTEPNL,3,100,.001,,ITER,5,12,UW\n,.1,.2,.3",
       "TSTEPNL,1,100,.001,,ITER,5,12,UW,.1,.2,.3"},
      {kTransientHeat, "TSTEPNL,3,50,.2,,AUTO,,,P", "TSTEPNL,1,50,.2,,FNT,,10,P,.01,.001,.01",
       "becomes FNT"},
      {kTransientHeat, "TSTEPNL,3,50,.2,,,,,P", "TSTEPNL,1,50,.2,,FNT,,10,P,.01,.001,.01",
       "no longer adapts"},
      {kTransientHeat, "TSTEPNL,3,50,.2,,FNT", "TSTEPNL,1,50,.2,,FNT,,10,P,.01,.001,.01",
       "CONV is not kept; the convergence tests will be P"},
      // A CONV that names no test is taken as a blank one, as the deck written reads back.
      {kTransientHeat, "TSTEPNL,3,50,.2,,FNT,,,3", "TSTEPNL,1,50,.2,,FNT,,10,P,.01,.001,.01",
       "CONV is not kept; the convergence tests will be P"},
      {kNonlinearTransient, "TSTEPNL,3,50,.2,,FNT,,,X", "TSTEPNL,1,50,.2,,FNT,,10,PW,.01,.001,1.-6",
       "CONV is not kept; the convergence tests will be PW"},
      {kNonlinearTransient, "TSTEPNL,3,50,.2,,FNT", "TSTEPNL,1,50,.2,,FNT,,10,PW,.01,.001,1.-6"},
      // A DT too small to count as anything but zero elsewhere is still not a blank.
      {kNonlinearTransient, "TSTEPNL,3,60,1.-15,,FNT",
       "TSTEPNL,1,60,1.-15,,FNT,,10,PW,.01,.001,1.-6"},
  };
  for (const auto& [control, card, expected, warning] : cases) {
    SCOPED_TRACE(card);
    Translate(control, card + DynamicLoadOf(control));
    // Looked up by the name of the card that is expected, since it may differ from the one read:
    // an EIGB is written as an EIGRL. The match covers the whole list, so a second card of that
    // name fails too, as when two FREQ1 cards become one.
    EXPECT_THAT(Cards(NameOf(expected)), ElementsAre(expected));
    if (warning.empty()) {
      EXPECT_THAT(MessagesOf(NameOf(card)), IsEmpty());
    } else {
      // Here the name is that of the card read, as the messages speak of the deck's own card.
      // Exactly one message may name it.
      EXPECT_THAT(MessagesOf(NameOf(card)), ElementsAre(HasSubstr(warning)));
    }
  }
}

// The range from 0 to 100 cannot be kept, and the card gives no count to fall back on, so one mode
// is asked for. Its NORM field is blank, so the second message is about the scaling that an EIGB
// has by default.
TEST_F(StepCards, AnEIGBWithARangeLosesItAndItsScaling) {
  Translate(kBuckling, "EIGB,3,INV,0.,100.");
  EXPECT_THAT(Cards("EIGRL"), ElementsAre("EIGRL,1,,,1"));
  EXPECT_THAT(MessagesOf("EIGB"),
              ElementsAre(HasSubstr("left out, and it gives no count; the step finds one mode"),
                          HasSubstr("NORM = MAX is left out")));
}

TEST_F(StepCards, OneThatNoStepTakesIsReportedAndNotWritten) {
  // The reasons differ: nothing selects the card, the solution has no use for it, or a TSTEP
  // stands where the run takes no time steps. In the last entry the subcase's own FREQ=4 overrides
  // the FREQ=3 above it, so the FREQ5 is reported as not translated but nothing is put in its
  // place.
  const struct {
    std::string control, card, message;
  } cases[] = {
      {kModes, "TSTEP,3,1,.1", "no analysis step selects it"},
      {"SOL 101\nCEND\nMETHOD=3", "EIGRL,3,,,2", "warning 26"},
      {kModes + "\nFREQ=4", "FREQ1,4,1.,1.", "warning 45"},
      {kModes + "\nTSTEP=4", "TSTEP,4,1,.1", "error 46"},
      {kModes + "\nTSTEP=4", "TSTEPNL,4,1,.1", "warning 45"},
      {kResponse + "\nSUBCASE 1\nFREQ=4", "FREQ5,3,1.,8.,1.", "warning 53: FREQ5 3"},
  };
  for (const auto& [control, card, message] : cases) {
    Translate(control, card);
    EXPECT_THAT(Cards(NameOf(card)), IsEmpty()) << card;
    EXPECT_THAT(MessagesOf(NameOf(card)), ElementsAre(HasSubstr(message))) << card;
  }
}

// The model has no frequencies as fractions of the modes, and a subcase of a frequency response
// without frequencies would read back as a static one.
TEST_F(StepCards, AFrequencyResponseTakesTheDefaultFrequenciesInThePlaceOfAFREQ5) {
  Translate(kResponse,
            "FREQ5,3,1.,8.,1.\nEIGRL,1,,,1\nRLOAD2,2,7,,,8\nTABLED1,8\n,0.,1.,1.,1.,ENDT\n"
            "FORCE,7,1,,1.,1.\nGRID,1");
  // The upper bound 1.+20 is 1e20, written without the exponent's letter.
  EXPECT_THAT(Cards("FREQ4"), ElementsAre("FREQ4,1,0.,1.+20,.1,3"));
  EXPECT_THAT(MessagesOf("FREQ5"),
              ElementsAre("warning 53: FREQ5 3: card not translated",
                          "warning: FREQ5 3: in its place the subcase takes a FREQ4 with the "
                          "defaults of all its fields"));
  // Kept aside, because the next Translate fills `written` anew. The deck written from the written
  // deck has to be the same text, which shows that the default frequencies read back as they were
  // meant.
  const std::string first = written;
  DeckTest::Translate(std::string(written));
  EXPECT_EQ(FirstDifference(first, written), "");
}

TEST_F(StepCards, TimeStepsWrittenInThePlaceOfAMissingCardAreNamed) {
  // The host's own time steps: from 0 to 1 in steps of .1.
  for (const std::string& control : {kTransient, kNonlinearTransient, kTransientHeat}) {
    SCOPED_TRACE(control);
    // The bulk data holds at most the dynamic load, never the selected time step card. For
    // kTransient it is empty.
    Translate(control, DynamicLoadOf(control));
    // A plain TSTEP is written even where the control section asked for a TSTEPNL.
    EXPECT_THAT(Cards("TSTEP"), ElementsAre("TSTEP,1,10,.1"));
    // A solver stops on such a deck, so it is an error.
    const std::string keyword = control == kTransient ? "TSTEP" : "TSTEPNL";
    const std::string line = control == kTransient ? "3" : "4";
    EXPECT_THAT(Messages(), Contains("error: in.bdf:" + line + ": " + keyword +
                                     " 3: a subcase selects it, but the deck has no card of it; in "
                                     "its place 10 time steps of .1 are written"));
  }
}

TEST_F(StepCards, ACountThatNoCardCanHoldRefusesItsCard) {
  // In large fields, which hold such counts.
  const std::string harmonicLoad =
      "\nEIGRL,1,,,1\nRLOAD2,2,7,,,8\nTABLED1,8\n,0.,1.,1.,1.,ENDT\nFORCE,7,1,,1.,1.\nGRID,1";
  // What the deck is written with in its place, which reads back as the same analysis.
  const std::string freq4 = "the subcase takes a FREQ4 with the defaults of all its fields";
  // `fields` is what stands between the id and the count. 100000000 has nine digits, one more than
  // a field of eight characters takes, and 2147483647 is the largest int.
  const struct {
    std::string control, name, fields, field, count, instead, comesBack;
  } cases[] = {
      {kResponse, "FREQ1", "1.,.1", "NDF", "2147483647", freq4, "FREQ4,1,0.,1.+20,.1,3"},
      {kResponse, "FREQ2", "1.,10.", "NF", "2147483647", freq4, "FREQ4,1,0.,1.+20,.1,3"},
      {kResponse, "FREQ4", "1.,10.,.1", "NFM", "100000000", freq4, "FREQ4,1,0.,1.+20,.1,3"},
      {kModes, "EIGRL", ",", "ND", "100000000", "the step extracts the lowest root",
       "EIGRL,1,,,1,,,,MASS"},
      {kTransient, "TSTEP", "", "N", "2147483647", "10 time steps of .1 are written",
       "TSTEP,1,10,.1"},
      {kNonlinear, "NLPARM", "", "NINC", "2147483647",
       "the subcase takes an NLPARM with the defaults of all its fields",
       "NLPARM,1,10,,,,,,,.01,.01,.01"},
      {kBuckling, "EIGB", ",,,", "NDP", "100000000", "the step extracts the lowest root",
       "EIGRL,1,,,1"},
  };
  for (const auto& [control, name, fields, field, count, instead, comesBack] : cases) {
    SCOPED_TRACE(name);
    // The asterisk asks for large fields. FREQ1 becomes FREQ1*,3,1.,.1,2147483647 with its load
    // cards behind. Empty `fields` must add no comma, or the count would slip into the next field:
    // TSTEP becomes TSTEP*,3,2147483647.
    Translate(control, name + "*,3," + fields + (fields.empty() ? "" : ",") + count +
                           (control == kResponse ? harmonicLoad : ""));
    EXPECT_THAT(Messages(), Contains("error: " + name + " 3: its " + field + " of " + count +
                                     " is more than a card can hold; card left out, and in its "
                                     "place " +
                                     instead));
    // The count may not turn up on any card, not even cut short by a column on a card of another
    // name that still contains it.
    EXPECT_THAT(Cards(), Not(Contains(HasSubstr(count))));
    EXPECT_THAT(Cards(NameOf(comesBack)), ElementsAre(comesBack));
    // The card was there but refused, so the subcase must not also be reported as selecting one
    // that the deck lacks.
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("a subcase selects it"))));
  }
  // The other side of the limit: eight digits just fill a field, so this count comes back
  // unchanged.
  Translate(kResponse, "FREQ1,3,1.,.1,99999999");
  EXPECT_THAT(Cards("FREQ1"), ElementsAre("FREQ1,1,1.,.1,99999999"));

  // A blank NDP is three times NEP, which may be more than an int holds; the rest is still read.
  Translate(kBuckling, "EIGB,3,,,,2147483000");
  // Three times 2147483000 is 6442449000, beyond the int limit of 2147483647, so the product has
  // to be checked before it is held as an int.
  EXPECT_THAT(Messages(), Contains("error: EIGB 3: its NEP of 2147483000 asks for three times as "
                                   "many roots, more than a card can hold; card left out, and in "
                                   "its place the step extracts the lowest root"));
  EXPECT_THAT(Cards("EIGRL"), ElementsAre("EIGRL,1,,,1"));
}

// Such a TSTEP has no steps to take, and the deck written from it would have no TSTEP at all.
TEST_F(StepCards, ATimeStepCardWithoutStepsIsRefusedForTheDefaultOnes) {
  // In each entry only one of N and DT is unfit and the other is good, so the message can come
  // from nothing else.
  const std::pair<std::string, std::string> cases[] = {
      {"TSTEP,3,0,.1", "its N of 0 is no count"},
      {"TSTEP,3,,.1", "its N is blank, which is no count"},
      {"TSTEP,3,5,0.", "its DT of 0. is no time step"},
      {"TSTEP,3,5,-.1", "its DT of -.1 is no time step"},
  };
  for (const auto& [card, why] : cases) {
    SCOPED_TRACE(card);
    Translate(kTransient, card);
    EXPECT_THAT(Messages(), Contains("error: TSTEP 3: " + why +
                                     "; card left out, and in its place 10 time steps of .1 are "
                                     "written"));
    EXPECT_THAT(Cards("TSTEP"), ElementsAre("TSTEP,1,10,.1"));
  }

  // And so is any other card of a count below 1, or of a time step of 0 or below.
  const struct {
    std::string control, card, error, comesBack;
  } others[] = {
      {kNonlinear, "NLPARM,3,-1",
       "NLPARM 3: its NINC of -1 is no count; card left out, and in its place the subcase takes "
       "an NLPARM with the defaults of all its fields",
       "NLPARM,1,10,,,,,,,.01,.01,.01"},
      {kNonlinearTransient, "TSTEPNL,3,-5,.1",
       "TSTEPNL 3: its NDT of -5 is no count; card left out, and in its place 10 time steps of "
       ".1 are written",
       "TSTEP,1,10,.1"},
      {kNonlinearTransient, "TSTEPNL,3,5,-.1",
       "TSTEPNL 3: its DT of -.1 is no time step; card left out, and in its place 10 time steps "
       "of .1 are written",
       "TSTEP,1,10,.1"},
      {kModes, "EIGRL,3,,,-2",
       "EIGRL 3: its ND of -2 is no count; card left out, and in its place the step extracts the "
       "lowest root",
       "EIGRL,1,,,1,,,,MASS"},
  };
  for (const auto& [control, card, error, comesBack] : others) {
    SCOPED_TRACE(card);
    Translate(control, card);
    EXPECT_THAT(Messages(), Contains("error: " + error));
    // A refused TSTEPNL comes back as a TSTEP, so the lookup goes by the name of the replacement.
    EXPECT_THAT(Cards(NameOf(comesBack)), ElementsAre(comesBack));
  }
}

// The written deck could not give the subcase its frequencies at all, so it takes the defaults.
TEST_F(StepCards, AFrequencyCardThatSolversRefuseIsReplacedByTheDefaultOne) {
  // A FREQ2 spaces its frequencies by a constant ratio, which cannot start from zero. The other
  // entries have counts of zero or below.
  const std::pair<std::string, std::string> cases[] = {
      {"FREQ2,3,0.,8.", "error 49: FREQ2 3: the first frequency must be above zero"},
      {"FREQ3,3,1.,8.,,0", "error 50: FREQ3 3: the number of frequencies must be above zero"},
      {"FREQ1,3,1.,.5,0", "error: FREQ1 3: its NDF of 0 is no count"},
      {"FREQ4,3,1.,8.,.1,-1", "error: FREQ4 3: its NFM of -1 is no count"},
  };
  for (const auto& [card, error] : cases) {
    SCOPED_TRACE(card);
    Translate(kResponse, card);
    // Both are needed: why the card was refused, and what the subcase runs with instead.
    EXPECT_THAT(Messages(), Contains(HasSubstr(error)));
    EXPECT_THAT(
        Messages(),
        Contains(HasSubstr("the subcase takes a FREQ4 with the defaults of all its fields")));
    EXPECT_THAT(Cards("FREQ4"), ElementsAre("FREQ4,1,0.,1.+20,.1,3"));
  }
}

TEST_F(StepCards, TheModelHoldsRangesAndIncrementsInItsOwnTerms) {
  Translate(kResponse, "EIGRL,1,,500.\nFREQ1,3,10.,5.,11");
  // The EIGRL has an upper bound of 500 and no count, which the model holds as all modes in the
  // range.
  EXPECT_EQ(FrequencyParamOf(StepOf(1))->GetInterestRangeModes(), ModeRange::AllInRange);
  // Eleven increments of 5 from 10: twelve frequencies, the last at 65.
  EXPECT_EQ(SweepRangeOf(StepOf(1))->GetFreqEnd(), 65.0);
  EXPECT_EQ(SweepRangeOf(StepOf(1))->GetFreqNum(), 12);
  // A range of the host's own, 10 frequencies from 10 to 100, is nine increments of 10.
  SweepRangeOf(StepOf(1))->SetFreqEnd(100.0);
  // The model counts frequencies, the card increments: 10 frequencies make 9 increments, each (100
  // - 10) / 9 = 10.
  SweepRangeOf(StepOf(1))->SetFreqNum(10);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("FREQ1"), ElementsAre("FREQ1,1,10.,10.,9"));
  Translate(kResponse, "FREQ2,3,1.,8.,6");
  // Six logarithmic intervals have seven ends, so the model holds one more than the card here as
  // well.
  EXPECT_EQ(SweepRangeOf(StepOf(1))->GetFreqNum(), 7);

  Translate(kNonlinear, "NLPARM,3,4\n,.1,.2");
  EXPECT_EQ(StepParamOf(StepOf(1))->GetName(), "Nonlinear Static");
  // Four increments over a step that ends at time 1 are 0.25 each.
  EXPECT_EQ(IncrementOf(StepOf(1))->GetMinIncrement(), 0.25);
  // The two values on the continuation line are EPSU and EPSP, and these are the places of the
  // model where they are found.
  EXPECT_EQ(StructuralOptionsOf(StepOf(1))->GetRotateTolerance(), 0.1);
  EXPECT_EQ(StructuralOptionsOf(StepOf(1))->GetMomentTolerance(), 0.2);
}

TEST_F(StepCards, AHostRangeOfOneFrequencyIsWrittenAsThatFrequency) {
  Translate(kResponse, "FREQ2,3,1.,8.,6");
  QxVmkDataFreqSweepRange& range = *SweepRangeOf(StepOf(1));
  // A logarithmic range counts its frequencies, ends included: four from 1 to 8 are 1, 2, 4, 8.
  for (const auto& [count, card] : {std::pair{4, "FREQ2,1,1.,8.,3"}, {1, "FREQ,1,1."}}) {
    // Both passes change the same range, so the second also shows that the FREQ2 of the first is
    // gone. A single frequency has no interval for a FREQ2 to divide.
    range.SetFreqNum(count);
    ASSERT_TRUE(Write());
    // FREQ is looked at only when there is no FREQ2, so a deck that wrongly kept its FREQ2 fails
    // on the second pass.
    EXPECT_THAT(Cards("FREQ2").empty() ? Cards("FREQ") : Cards("FREQ2"), ElementsAre(card));
  }
}

TEST_F(StepCards, InverseIterationWithoutARangeIsWrittenWithLanczos) {
  Translate(kModes, "EIGR,3,INV,1.,500.,,4");
  // The host's own default counts modes and gives no range, which INV cannot run without.
  FrequencyParamOf(StepOf(1))->SetInterestRangeModes(ModeRange::Count);
  // Only what the writing reports is of interest from here on.
  messages.clear();
  ASSERT_TRUE(Write());
  // The bounds 1. and 500. of the card read are gone too, since the step now asks by count alone.
  EXPECT_THAT(Cards("EIGR"), ElementsAre("EIGR,1,LAN,,,,4,,,MASS"));
  ExpectOnlyMessage(
      "EIGR 1: INV needs a range of frequencies, which the step does not give; "
      "written with LAN");
}

TEST_F(StepCards, AStartTimeThatTheDeckCannotHoldIsNamed) {
  Translate(kTransient, "TSTEP,3,10,.1");
  QxVmkDataTimeStepIncrement& increment = *IncrementOf(StepOf(1));
  ExpectOnlyMessage("");
  // From 0.5 to 2.5 in steps of 0.5 is four steps, which a solver starts at time 0.
  increment.SetStartTime(0.5);
  increment.SetEndTime(2.5);
  increment.SetInitIncrement(0.5);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("TSTEP"), ElementsAre("TSTEP,1,4,.5"));
  ExpectOnlyMessage("TSTEP 1: its steps start at time 0, not at the start time .5");

  Translate(kNonlinearTransient,
            "TSTEPNL,3,10,.1\nTLOAD1,2,4,,,5\nFORCE,4,1,,1.,1.\nGRID,1\n"
            "TABLED1,5\n,0.,1.,1.,1.,ENDT");
  IncrementOf(StepOf(1))->SetStartTime(0.2);
  messages.clear();
  ASSERT_TRUE(Write());
  // From 0.2 to the end time of 1 in steps of .1 is 8 steps, where the card read had 10. The
  // fields behind them are not this test's concern.
  EXPECT_THAT(Cards("TSTEPNL"), ElementsAre(testing::StartsWith("TSTEPNL,1,8,.1,")));
  ExpectOnlyMessage("TSTEPNL 1: its steps start at time 0, not at the start time .2");
}

TEST_F(StepCards, NincIsTheEndTimeOverTheIncrement) {
  Translate(kNonlinear, "NLPARM,3,4");
  QxVmkDataTimeStepIncrement& increment = *IncrementOf(StepOf(1));
  EXPECT_EQ(increment.GetEndTime(), 1.0);
  EXPECT_EQ(increment.GetInitIncrement(), 0.25);
  // NINC is the end time over the increment: 20 / 1 is 20 and 0.5 / 0.1 is 5. An increment longer
  // than the step, as 2 in a step of 1, still gives one increment, never none.
  for (const auto& [end, size, count] :
       {std::tuple{20.0, 1.0, "20"}, {0.5, 0.1, "5"}, {1.0, 2.0, "1"}}) {
    increment.SetEndTime(end);
    increment.SetInitIncrement(size);
    ASSERT_TRUE(Write());
    // The comma behind the count belongs to the match; without it a count of 50 would pass for 5.
    EXPECT_THAT(Cards("NLPARM"),
                ElementsAre(testing::StartsWith("NLPARM,1," + std::string(count) + ",")));
  }
}

TEST_F(StepCards, SubcasesAfterAPreloadShareTheirCardsAndOneDampingTable) {
  // Subcase 1 has no DLOAD and serves as the preload that subcase 2 names by STATSUB=1. METHOD,
  // SDAMP and FREQ stand above the subcases and so hold for all of them.
  Translate(
      "SOL 111\nCEND\nMETHOD=1\nSDAMP=9\nFREQ=3\nSUBCASE 1\nSUBCASE 2\nDLOAD=2\nSTATSUB=1\nSUBCASE "
      "3\nDLOAD=2",
      "EIGRL,1,,,8\nFREQ,3,10.\nTABDMP1,9,CRIT\n,0.,.02,100.,.05,ENDT");
  EXPECT_THAT(Cards("EIGRL"), ElementsAre("EIGRL,2,,,8,,,,MASS", "EIGRL,1,,,8,,,,MASS"));
  EXPECT_THAT(Cards("FREQ"), ElementsAre("FREQ,2,10.", "FREQ,1,10."));
  // The table keeps its id 9, unlike the EIGRL and the FREQ, and is written once although two
  // subcases select it. Six blank fields fill up the first line, so the pairs begin on the
  // continuation.
  EXPECT_THAT(Cards("TABDMP1"), ElementsAre("TABDMP1,9,CRIT,,,,,,,0.,.02,100.,.05,ENDT"));
  EXPECT_THAT(CaseControl(), Contains("SDAMPING=9").Times(2));
}

TEST_F(StepCards, EachInitialTemperatureIsWrittenOnceUnderTheIdThatIsSelected) {
  Translate("SOL 159\nCEND\nDLOAD=2\nTSTEP=3\nIC=4\nSUBCASE 1\nSUBCASE 2\nSUBCASE 3\nIC=5",
            "GRID,1\nGRID,2\nTSTEP,3,1,1.\nTEMPD,4,20.,5,30.\nTEMP,4,1,100.,2,120.\nTEMP,5,1,50.\n"
            "SLOAD,7,1,1.\nTLOAD1,2,7,,,8\nTABLED1,8\n,0.,1.,1.,1.,ENDT");
  // The TEMPD read holds two sets on one card, which come back as a card each. Set 4 serves two
  // subcases and is still written once.
  EXPECT_THAT(Cards("TEMPD"), ElementsAre("TEMPD,4,20.", "TEMPD,5,30."));
  // In any order, as only the set and the grid point of each temperature matter.
  EXPECT_THAT(Cards("TEMP"),
              UnorderedElementsAre("TEMP,4,1,100.", "TEMP,4,2,120.", "TEMP,5,1,50."));
  EXPECT_THAT(CaseControl(), Contains("IC=4").Times(2));

  // Without an id of its own the step is given a new one, 6, and the selection, the TEMPD and the
  // TEMP must all follow it. Set 4 stays as it was.
  InitialConditionOf(StepOf(3))->SetInitLoadSetId(-1);
  ASSERT_TRUE(Write());
  EXPECT_THAT(CaseControl(), Contains("IC=6"));
  EXPECT_THAT(Cards("TEMPD"), ElementsAre("TEMPD,4,20.", "TEMPD,6,30."));
  EXPECT_THAT(Cards("TEMP"),
              UnorderedElementsAre("TEMP,4,1,100.", "TEMP,4,2,120.", "TEMP,6,1,50."));
}

TEST_F(StepCards, AStepThatLacksItsPartsDoesNotStopTheOthers) {
  Translate(kTransient + "\nSUBCASE 1\nSUBCASE 2\nSUBCASE 3", "TSTEP,3,4,.5");
  // Two kinds of gap: subcase 1 has no increment object at all, and subcase 2 has a step size of
  // zero, from which no number of steps can be worked out.
  StepParamAs<QxVmkDataDirectTransientStepParam>(StepOf(1))->SetTimeStepIncrement(nullptr);
  IncrementOf(StepOf(2))->SetInitIncrement(0.0);
  ASSERT_TRUE(Write());
  // The subcases stay in the deck without a TSTEP line; only the third, which is whole, selects
  // one.
  EXPECT_THAT(CaseControl(),
              ElementsAre("SOL109", "CEND", "SUBCASE1", "SUBCASE2", "SUBCASE3", "TSTEP=1"));
  // The set is numbered 1 although subcase 3 is the one that selects it, so the id does not follow
  // the subcase.
  EXPECT_THAT(Cards("TSTEP"), ElementsAre("TSTEP,1,4,.5"));
  // Both subcases share one message instead of filing one each.
  ExpectOnlyMessage("subcase 1, 2: it lacks the settings for a TSTEP card");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
