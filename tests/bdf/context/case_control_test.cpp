/*
 * Checks how case control of a bulk data deck turns into subcases and analysis steps, and how
 * these are written back as case control and cards. Most tests wrap a short control string in a
 * shared bulk section, run it through the translator and compare the step types, the written
 * control, the cards or the messages with literal expectations. Many then feed the written deck in
 * again and expect the same text, so numbering and order have to be stable after one pass. Others
 * build or alter the model by hand between reading and writing, to reach states that a deck read
 * in does not give. The model, the messages and the last written deck are state of the fixture, so
 * the order of Reset, Read, Write and the checks matters.
 */
#include <boost/algorithm/string/join.hpp>

#include "src/bdf/share/steps/step_settings.h"
#include "tests/support/deck_test.h"
#include "tests/support/written_decks.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum StepType;

// The tests lean on the set numbers in the bulk section of Deck, so changing a card there changes
// what many expected strings mean. The helpers that add subcases and steps bypass the reader and
// leave settings unset that a deck would have given.
class CaseControlTest : public DeckTest {
 protected:
  // The control is given with blanks between its lines: "101 SUBCASE=1 LOAD=2".
  static std::string Deck(std::string control, const std::string& bulk = "") {
    // A blank always ends a control line here, so an entry has to be spelled without one, as in
    // TEMP(LOAD)=30.
    std::ranges::replace(control, ' ', '\n');
    // CEND belongs between the SOL line and the first control entry. "101 LOAD=5" becomes "101",
    // "CEND", "LOAD=5". With a bare "101" find returns npos, which min turns into the length, so
    // CEND goes at the end instead of insert throwing out_of_range.
    control.insert(std::min(control.find('\n'), control.size()), "\nCEND");
    // Cards of one kind differ in a value that survives translation, so a written card shows where
    // it came from although its number changed: EIGRL 10 asks for 3 roots and 11 for 4, NLPARM 15
    // has 4 increments and 16 has 8. FORCE 5 and 6 point along x and y. The raw string begins with
    // a line break, so extra bulk cards work with or without one at their end.
    return "SOL " + control + "\nBEGIN BULK\nGRID,1\nGRID,2\n" + bulk + R"(
      SPC1,1,123,1
      SPC1,2,456,1
      FORCE,5,2,,1.,1.,0.,0.
      FORCE,6,2,,1.,0.,1.,0.
      TLOAD1,7,5,,,8
      RLOAD2,9,5,,,8
      TABLED1,8
      ,0.,1.,1.,1.,ENDT
      EIGRL,10,,,3
      EIGRL,11,,,4
      FREQ,12,50.
      TSTEP,13,5,.1
      TSTEPNL,14,5,.1
      NLPARM,15,4
      NLPARM,16,8
      ENDDATA)";
  }

  // Joining the control lines with blanks gives the notation that Deck takes, except that SOL and
  // its number are one word and CEND is present.
  std::string Control() const { return boost::join(CaseControl(), " "); }

  // The outer list has one entry per subcase, also for a subcase without steps, so a comparison
  // checks the grouping of steps as well as their order.
  std::vector<std::vector<StepType>> StepTypes() const {
    std::vector<std::vector<StepType>> types;
    for (const auto* subcase : All<QxVmkDataSubCase>()) {
      types.emplace_back();
      for (auto* step : GroupToVector<QxVmkDataAnalysisStep>(subcase->GetAnalysisStepGroup())) {
        types.back().push_back(StepTypeOf(*step));
      }
    }
    return types;
  }

  // Returns the new parameters so that a test can go on to set them. Param is both the type
  // created and the type asked back from the step, and the result is dereferenced unchecked.
  template <class Param>
  Param& AddStep(QxVmkDataSubCase& subcase, const std::string& kind) {
    auto* step = QxVmkDataAnalysisStep::New("ST invalid");
    subcase.GetAnalysisStepGroup().PushBack(step);
    // The number is taken after PushBack, so the first step of a subcase gets 1 and the second 2.
    // Taken before, the numbering would start at 0.
    step->id = static_cast<int>(subcase.GetAnalysisStepGroup().Size());
    step->SetStepParam(Param::New("ST step param " + kind));
    return *StepParamAs<Param>(*step);
  }

  // The subcase starts without steps; a test adds those it needs with AddStep.
  QxVmkDataSubCase& AddSubcase(int id) { return Add<QxVmkDataSubCase>("ST invalid", id); }
};

// Written numbers are new ones: subcases 10 and 20 come back as 1 and 2. In the long SOL 106 case
// the five steps of the one subcase show up as card numbers: static 1 gives NLPARM=1, modes 2
// METHOD=2, statics 3 and 4 NLPARM=3 and NLPARM=4, and modes 5 METHOD=5. Where two subcases have
// one step each, the second card takes the next number, as METHOD=1 and METHOD=2.
TEST_F(CaseControlTest, EverySolutionBecomesItsStepsAndComesBack) {
  // The nesting of the step lists carries meaning. Statics and modes tied by STATSUB=2 share one
  // subcase, {{Static, Frequency}}, while the same pair without STATSUB stays apart as {{Static},
  // {Frequency}} and is written without a STATSUB.
  const struct {
    std::string control;
    std::vector<std::vector<StepType>> steps;
    std::string written;
  } cases[] = {
      {"101 SPC=1 SUBCASE=10 LOAD=5 SUBCASE=20 LOAD=6",
       {{Static}, {Static}},
       "SOL101 CEND SUBCASE1 SPC=1 LOAD=5 SUBCASE2 SPC=1 LOAD=6"},
      {"101", {{Static}}, "SOL101 CEND SUBCASE1"},
      {"101 NLPARM=15 LOAD=5", {{Static}}, "SOL101 CEND SUBCASE1 LOAD=5"},
      {"103 SUBCASE=1 METHOD=10 SUBCASE=2 METHOD=11 SPC=2",
       {{Frequency}, {Frequency}},
       "SOL103 CEND SUBCASE1 METHOD=1 SUBCASE2 SPC=2 METHOD=2"},
      {"103 SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10",
       {{Static}, {Frequency}},
       "SOL103 CEND SUBCASE1 LOAD=5 SUBCASE2 METHOD=1"},
      {"103 SUBCASE=1 METHOD=10 STATSUB=2 SUBCASE=2 LOAD=5",
       {{Static, Frequency}},
       "SOL103 CEND SUBCASE1 LOAD=5 SUBCASE2 METHOD=2 STATSUB=1"},
      {"106 SUBCASE=1 LOAD=5 NLPARM=15 METHOD=10 SUBCASE=2 LOAD=6 NLPARM=16 SUBCASE=3 LOAD=5 "
       "NLPARM=15 METHOD=11",
       {{Static, Frequency, Static, Static, Frequency}},
       "SOL106 CEND SUBCASE1 LOAD=5 METHOD=2 NLPARM=1 SUBCASE2 LOAD=6 NLPARM=3 SUBCASE3 LOAD=5 "
       "METHOD=5 NLPARM=4"},
      {"109 SUBCASE=1 LOAD=6 SUBCASE=2 STATSUB=1 TSTEP=13 DLOAD=7",
       {{Static, DirectTransient}},
       "SOL109 CEND SUBCASE1 LOAD=6 SUBCASE2 DLOAD=7 STATSUB=1 TSTEP=2"},
      // A subcase without TSTEP follows no STATSUB, so what it names is no preload either.
      {"109 SUBCASE=1 LOAD=6 SUBCASE=2 STATSUB=1 DLOAD=7",
       {{DirectTransient}, {DirectTransient}},
       "SOL109 CEND SUBCASE1 DLOAD=6 TSTEP=1 SUBCASE2 DLOAD=7 TSTEP=2"},
      {"111 METHOD=10 FREQ=12 DLOAD=9",
       {{ModalHarmonic}},
       "SOL111 CEND SUBCASE1 DLOAD=9 METHOD=1 FREQUENCY=1"},
      {"112 METHOD=10 TSTEP=13 DLOAD=7",
       {{LinearModalTransient}},
       "SOL112 CEND SUBCASE1 DLOAD=7 METHOD=1 TSTEP=1"},
      {"129 TSTEPNL=14 DLOAD=7", {{DirectTransient}}, "SOL129 CEND SUBCASE1 DLOAD=7 TSTEP=1"},
      {"153 NLPARM=15",
       {{SteadyHeat}},
       "SOL153 CEND SUBCASE1 ANALYSIS=HEAT TEMPERATURE(INITIAL)=1 NLPARM=1"},
      // Without NLPARM the load steps are linear, and each becomes a subcase of its own.
      {"106 SUBCASE=1 LOAD=5 METHOD=10 SUBCASE=2 LOAD=6 METHOD=11",
       {{Static, Frequency, Static, Frequency}},
       "SOL103 CEND SUBCASE1 LOAD=5 SUBCASE2 LOAD=6 SUBCASE3 METHOD=2 STATSUB=1 SUBCASE4 METHOD=4 "
       "STATSUB=2"},
  };
  for (const auto& [control, steps, expected] : cases) {
    Translate(Deck(control));
    EXPECT_EQ(StepTypes(), steps) << control;
    EXPECT_EQ(Control(), expected);
    // The copy keeps the first result, since the next Translate fills the fixture's written anew
    // and the comparison would otherwise be of a text with itself.
    const std::string first = written;
    Translate(first);
    EXPECT_EQ(FirstDifference(first, written), "") << control << " read again";
  }
}

// A buckling subcase that repeats the constraints of its static subcase comes back with METHOD=1,
// one with constraints of its own with METHOD=2, or the next number if 2 is taken, as METHOD=3 in
// the case with two buckling subcases. Static subcases come out in the order in which buckling
// subcases use them: where the first names STATSUB=2, LOAD 6 moves to SUBCASE1 and LOAD 5 to
// SUBCASE2.
TEST_F(CaseControlTest, BucklingKeepsTheLoadsAndConstraintsOfItsStaticSubcase) {
  const std::pair<std::string, std::string> cases[] = {
      {"SPC=1 SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10",
       "SUBCASE1 SPC=1 LOAD=5 SUBCASE2 SPC=1 METHOD=1 STATSUB=1"},
      {"SPC=1 SUBCASE=1 MPC=3 LOAD=5 SUBCASE=2 METHOD=10",
       "SUBCASE1 SPC=1 MPC=3 LOAD=5 SUBCASE2 SPC=1 METHOD=2 STATSUB=1"},
      {"SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10 SUBCASE=3 MPC=3 METHOD=11",
       "SUBCASE1 LOAD=5 SUBCASE2 METHOD=2 STATSUB=1 SUBCASE3 MPC=3 METHOD=3 STATSUB=1"},
      {"SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10 SUBCASE=3 METHOD=11",
       "SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1 SUBCASE3 METHOD=2 STATSUB=1"},
      {"SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=6 SUBCASE=3 METHOD=10 STATSUB=2 SUBCASE=4 METHOD=10 "
       "STATSUB=1",
       "SUBCASE1 LOAD=6 SUBCASE2 LOAD=5 SUBCASE3 METHOD=1 STATSUB=1 SUBCASE4 METHOD=2 STATSUB=2"},
      {"LOAD=5 SUBCASE=1 SPC=1 SUBCASE=2 SPC=2 METHOD=10",
       "SUBCASE1 SPC=1 LOAD=5 SUBCASE2 SPC=2 METHOD=2 STATSUB=1"},
      {"SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=6 SUBCASE=3 METHOD=10 STATSUB(PRELOAD)=1 "
       "STATSUB(BUCKLING)=2",
       "SUBCASE1 LOAD=5 SUBCASE2 LOAD=6 SUBCASE3 METHOD=2 STATSUB=2 STATSUB(PRELOAD)=1"},
      {"SUBCASE=1 LOAD=5 SUBCASE=2 SUBCASE=3 METHOD=10 STATSUB(PRELOAD)=1 STATSUB(BUCKLING)=2",
       "SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1"},
      // Buckling subcases without loads need one static subcase without them.
      {"SUBCASE=1 METHOD=10 SUBCASE=2 METHOD=11",
       "SUBCASE1 SUBCASE2 METHOD=1 STATSUB=1 SUBCASE3 METHOD=2 STATSUB=1"},
      // One static subcase is the load of one buckling subcase and the preload of another.
      {"SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=6 SUBCASE=3 METHOD=10 STATSUB=1 SUBCASE=4 METHOD=11 "
       "STATSUB(PRELOAD)=1 STATSUB(BUCKLING)=2",
       "SUBCASE1 LOAD=5 SUBCASE2 LOAD=6 SUBCASE3 METHOD=1 STATSUB=1 SUBCASE4 METHOD=2 STATSUB=2 "
       "STATSUB(PRELOAD)=1"},
  };
  for (const auto& [control, expected] : cases) {
    // The added MPC 3 gives the cases with MPC=3 a card to select; without it they would name a
    // set that does not exist.
    Translate(Deck("105 " + control, "MPC,3,2,1,1.\n"));
    EXPECT_EQ(Control(), "SOL105 CEND " + expected);
    // The written deck is passed as a copy, because Translate replaces the string it would be
    // reading from.
    Translate(std::string(written));
    EXPECT_EQ(Control(), "SOL105 CEND " + expected) << "read again";
  }
}

// Modes under a static subcase come before those without one, as the deck written reads back.
TEST_F(CaseControlTest, ModesAfterStaticSubcasesKeepTheirOrderWhenReadAgain) {
  // Subcase 4 has neither loads nor METHOD and becomes a static one, so it moves ahead of both
  // modes subcases as SUBCASE2. Subcase 2 follows with its STATSUB, and subcase 3, which has none,
  // comes last. METHOD=2 before METHOD=1 is therefore expected.
  Translate(
      Deck("103 SUBCASE=1 LOAD=5 SUBCASE=4 SUBCASE=2 STATSUB=1 METHOD=10 SUBCASE=3 METHOD=11"));
  EXPECT_EQ(Control(),
            "SOL103 CEND SUBCASE1 LOAD=5 SUBCASE2 SUBCASE3 METHOD=2 STATSUB=1 SUBCASE4 METHOD=1");
  const std::string first = written;
  Translate(first);
  EXPECT_EQ(FirstDifference(first, written), "");
}

// A solver finds no buckling under loads that are all zero, so the written deck buckles under the
// preload, as where the buckling subcase selects no loads, and reads back so.
TEST_F(CaseControlTest, BucklingLoadsThatComeToNothingAreThoseOfThePreload) {
  const std::string zero =
      "error: subcase 3: its buckling loads, LOAD 20, come to no load, under which nothing "
      "buckles; in its place the buckling step takes the loads of its preload, subcase 1";
  // A FORCE1 is not translated, so that the subcase has no loads at all.
  const std::string none =
      "error: subcase 3: STATSUB(BUCKLING) 2 names a subcase without loads, under which nothing "
      "buckles; in its place the buckling step takes the loads of its preload, subcase 1";
  // The loads vanish in different ways: a magnitude of 0., a direction of -0. under a magnitude of
  // 80., and an overall factor of 0. on a LOAD card. In each, static subcase 2 disappears and the
  // buckling subcase 3 becomes SUBCASE2 under subcase 1. The last case adds WTMASS, and METHOD=2
  // in place of METHOD=1 is the difference it makes.
  const struct {
    std::string bulk, written, message;
  } cases[] = {
      {"FORCE,20,2,,0.,1.\n", "SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1", zero},
      {"FORCE,20,2,,80.,-0.\n", "SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1", zero},
      {"LOAD,20,0.,1.,6\n", "SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1", zero},
      {"FORCE1,20,2,1.,1,2\n", "SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1", none},
      {"FORCE,20,2,,0.,1.\nPARAM,WTMASS,.0025\n", "SUBCASE1 LOAD=5 SUBCASE2 METHOD=2 STATSUB=1",
       zero},
  };
  for (const auto& [bulk, expected, message] : cases) {
    Translate(
        Deck("105 SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=20 SUBCASE=3 METHOD=10 "
             "STATSUB(PRELOAD)=1 STATSUB(BUCKLING)=2",
             bulk));
    // The messages and the control belong to the deck given, so they are checked before the
    // written deck is read in its place.
    EXPECT_THAT(Messages(), Contains(message)) << bulk;
    EXPECT_EQ(Control(), "SOL105 CEND " + expected) << bulk;
    const std::string first = written;
    Translate(std::string(written));
    EXPECT_EQ(FirstDifference(first, written), "") << bulk;
  }
}

// Beside a buckling subcase without a preload, the one whose loads come to nothing still buckles
// alone under the preload's loads, as the deck written from it reads back.
TEST_F(CaseControlTest, BucklingLoadsThatComeToNothingBesideABucklingWithoutPreloadComeBack) {
  Translate(
      Deck("105 SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=20 SUBCASE=3 METHOD=10 STATSUB(PRELOAD)=1 "
           "STATSUB(BUCKLING)=2 SUBCASE=4 METHOD=11 STATSUB=1",
           "FORCE,20,2,,0.,1.\n"));
  EXPECT_THAT(Messages(), Contains(HasSubstr("subcase 3: its buckling loads, LOAD 20, come to no "
                                             "load")));
  // Here the numbers 3 and 4 are kept and 2 stays unused after its static subcase is dropped,
  // unlike in the test above, where subcase 3 is written as SUBCASE2.
  EXPECT_EQ(Control(),
            "SOL105 CEND SUBCASE1 LOAD=5 SUBCASE3 METHOD=1 STATSUB=1 SUBCASE4 METHOD=2 STATSUB=1");
  // The root counts 3 and 4 prove that each buckling subcase kept its own METHOD, 10 and 11, after
  // their numbers became 1 and 2.
  EXPECT_THAT(Cards("EIGRL"), ElementsAre("EIGRL,1,,,3", "EIGRL,2,,,4"));
  const std::string first = written;
  Translate(std::string(written));
  EXPECT_EQ(FirstDifference(first, written), "");
}

// Two buckling subcases under one preload, whose loads both come to nothing, both stand alone under
// the preload's loads, as the deck written reads back; a preload whose loads come to nothing too
// is named.
TEST_F(CaseControlTest, BucklingSubcasesThatShareAPreloadAndLoadsOfNothingComeBack) {
  const std::string named = "subcase 1: its loads, LOAD 21, come to no load";
  // The two preloads differ in the magnitude of FORCE 21: with 1. the preload is real, with 0. it
  // is nothing as well.
  for (const std::string preload : {"FORCE,21,2,,1.,1.", "FORCE,21,2,,0.,1."}) {
    SCOPED_TRACE(preload);
    Translate(
        Deck("105 SUBCASE=1 LOAD=21 SUBCASE=2 LOAD=20 SUBCASE=3 METHOD=10 STATSUB(PRELOAD)=1 "
             "STATSUB(BUCKLING)=2 SUBCASE=4 METHOD=11 STATSUB(PRELOAD)=1 STATSUB(BUCKLING)=2",
             "FORCE,20,2,,0.,1.\n" + preload + "\n"));
    // Both subcases have the same complaint, so one message names them together as "3, 4".
    EXPECT_THAT(Messages(), Contains(HasSubstr("subcase 3, 4: its buckling loads, LOAD 20, come "
                                               "to no load")));
    // The search for ",0.," tells the two preloads apart: it matches the zero magnitude in
    // "FORCE,21,2,,0.,1." and nothing in the other card. A new preload in the list has to keep to
    // this pattern or the wrong branch is checked.
    if (preload.find(",0.,") == std::string::npos) {
      EXPECT_THAT(Messages(), Not(Contains(HasSubstr(named))));
    } else {
      EXPECT_THAT(Messages(), Contains(HasSubstr(named)));
    }
    const std::string first = written;
    Translate(first);
    EXPECT_EQ(FirstDifference(first, written), "");
  }
}

// Loads that are each zero, or left out with a word of their own, leave their subcase without any,
// which is said too. Loads that the check of references leaves out are said there, and those of
// buckling above.
TEST_F(CaseControlTest, ASubcaseWhoseLoadsComeToNothingIsNamed) {
  // Builds the one warning expected, as a list, so that it can be compared whole with the filtered
  // messages. An empty list in a case means that this warning must not appear at all.
  const auto said = [](const std::string& subcase, const std::string& loads) {
    return Lines{"warning: subcase " + subcase + ": its loads, " + loads +
                 ", come to no load; it runs without them"};
  };
  // The cases come in near pairs. A LOAD card whose component factor is 0. gives the warning, and
  // the same card with 1. does not. A TEMP that names just the scalar point 9 comes to no
  // temperatures, while a TEMPD default is enough to count. For DLOAD 21 the zero is one link
  // away, in the FORCE 20 that its TLOAD1 excites.
  const struct {
    std::string control, bulk;
    Lines said;
  } cases[] = {
      {"101 SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=20", "FORCE,20,2,,0.,1.\n", said("2", "LOAD 20")},
      {"101 LOAD=20", "LOAD,20,1.,0.,5\n", said("1", "LOAD 20")},
      {"101 LOAD=20", "LOAD,20,1.,1.,5\n", {}},
      {"109 TSTEP=13 DLOAD=21", "TLOAD1,21,20,,,8\nFORCE,20,2,,0.,1.\n", said("1", "DLOAD 21")},
      {"101 LOAD=20", "FORCE1,20,2,1.,1,2\n", {}},
      // The temperatures of a static subcase are kept with its loads, and each is told apart.
      {"101 LOAD=20 TEMP(LOAD)=30", "FORCE,20,2,,0.,1.\nTEMP,30,1,50.\n", said("1", "LOAD 20")},
      {"101 LOAD=5 TEMP(LOAD)=30",
       "SPOINT,9\nTEMP,30,9,50.\n",
       {"warning: subcase 1: its temperatures, TEMPERATURE(LOAD) 30, come to none; it runs "
        "without them"}},
      {"101 LOAD=5 TEMP(LOAD)=30", "TEMPD,30,50.\n", {}},
      {"105 SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=20 SUBCASE=3 METHOD=10 STATSUB(PRELOAD)=1 "
       "STATSUB(BUCKLING)=2",
       "FORCE,20,2,,0.,1.\n",
       {}},
  };
  for (const auto& [control, bulk, expected] : cases) {
    Translate(Deck(control, bulk));
    Lines found = Messages();
    // Other messages, such as those about references and about buckling, are dropped by the phrase
    // that this kind of warning ends with. What remains is compared exactly, so a second warning
    // for the same subcase fails too.
    std::erase_if(found, [](const std::string& line) {
      return line.find("it runs without them") == line.npos;
    });
    EXPECT_EQ(found, expected) << control << "\n" << bulk;
  }
}

// A modal response takes its loads from its DLOAD alone. Where that comes to nothing, the written
// subcase has no DLOAD, and with its temperatures it would read back as a static one.
TEST_F(CaseControlTest, AModalResponseWithoutDynamicLoadsLeavesItsTemperaturesOut) {
  const std::string temperatures = "TEMP,30,1,100.,2,100.\nTEMPD,30,20.\n";
  for (const std::string control : {"112 METHOD=11 TSTEP=13", "111 METHOD=11 FREQ=12"}) {
    // The excitation has to fit the solution: a transient response takes a TLOAD1, a frequency
    // response an RLOAD2. Both get set 21, so the control string need not differ.
    const std::string excitation = control.starts_with("112") ? "TLOAD1" : "RLOAD2";
    // The text is the x component of the direction of FORCE 20, whose magnitude stays 1. With "0."
    // the direction is a zero vector and the dynamic load comes to nothing.
    for (const std::string force : {"0.", "1."}) {
      Translate(Deck(control + " DLOAD=21 TEMP(LOAD)=30",
                     temperatures + excitation + ",21,20,,,8\nFORCE,20,2,,1.," + force + "\n"));
      const bool isLoaded = force != "0.";
      EXPECT_EQ(Cards("TEMP").size(), isLoaded ? 2 : 0) << control;
      EXPECT_EQ(Control().find("TEMPERATURE(LOAD)") != std::string::npos, isLoaded) << control;
      // The whole line is compared and counted, so the warning has to come exactly once without a
      // load and not at all with one.
      EXPECT_EQ(std::ranges::count(Messages(),
                                   "warning: subcase 1: its temperatures are left out: "
                                   "without a dynamic load, a modal response applies "
                                   "none"),
                isLoaded ? 0 : 1)
          << control;
      const std::string first = written;
      Translate(std::string(written));
      EXPECT_EQ(FirstDifference(first, written), "") << control << force;
    }
  }
}

// Without the PARAM, the first of these controls comes back with METHOD=1, as in the table of
// buckling cases above. With it, METHOD=2 is expected, whether the deck has a static subcase or
// one subcase with both LOAD and METHOD.
TEST_F(CaseControlTest, BucklingKeepsTheParametersOfItsMass) {
  for (const std::string param : {"PARAM,WTMASS,.0025", "PARAM,COUPMASS,1"}) {
    for (const std::string control : {"SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10", "LOAD=5 METHOD=10"}) {
      Translate(Deck("105 SPC=1 " + control, param + "\n"));
      EXPECT_THAT(Cards("PARAM"), Contains(param));
      EXPECT_EQ(Control(), "SOL105 CEND SUBCASE1 SPC=1 LOAD=5 SUBCASE2 SPC=1 METHOD=2 STATSUB=1");
    }
  }
}

// In the first deck the METHOD stands in a later subcase than the one that lacks it, in the second
// in an earlier one. Each subcase is still written with an EIGRL of its own, and the 4 roots on
// both show that they come from EIGRL 11.
TEST_F(CaseControlTest, AModalResponseTakesTheFirstMethodOfTheDeck) {
  const std::pair<std::string, std::string> cases[] = {
      {"111 FREQ=12 DLOAD=9 SUBCASE=1 SUBCASE=2 METHOD=11",
       "SOL111 CEND SUBCASE1 DLOAD=9 METHOD=1 FREQUENCY=1 SUBCASE2 DLOAD=9 METHOD=2 FREQUENCY=2"},
      {"112 SUBCASE=1 METHOD=11 SUBCASE=2 TSTEP=13 DLOAD=7",
       "SOL112 CEND SUBCASE1 METHOD=1 SUBCASE2 DLOAD=7 METHOD=2 TSTEP=1"},
  };
  for (const auto& [control, expected] : cases) {
    Translate(Deck(control));
    EXPECT_EQ(Control(), expected);
    EXPECT_THAT(Cards("EIGRL"), ElementsAre("EIGRL,1,,,4,,,,MASS", "EIGRL,2,,,4,,,,MASS"));
  }
}

TEST_F(CaseControlTest, AStrayControlCardDoesNotReplaceTheOneThatCounts) {
  // TSTEP 13 has 5 steps of .1 and NLPARM 15 has 4 increments, so a written TSTEP with 5 shows
  // that the stray card left the time steps alone.
  Translate(Deck("112 METHOD=10 TSTEP=13 DLOAD=7 NLPARM=15"));
  EXPECT_THAT(Cards("TSTEP"), ElementsAre("TSTEP,1,5,.1"));
  EXPECT_THAT(Messages(), Contains(HasSubstr("NLPARM is left out: this solution is linear")));

  // A transient step iterates as its TSTEPNL says, or not at all.
  Translate(Deck("159 TSTEP=13 DLOAD=7 NLPARM=15"));
  EXPECT_THAT(Cards("TSTEP"), ElementsAre("TSTEP,1,5,.1"));
  EXPECT_THAT(Cards("TSTEPNL"), IsEmpty());
  EXPECT_THAT(Messages(), Contains(HasSubstr("NLPARM is left out: a transient step")));

  // The reverse case: in a nonlinear static solution the 4 increments of NLPARM 15 count, and the
  // 5 steps of the TSTEP must not show up in their place.
  Translate(Deck("106 TSTEP=13 NLPARM=15"));
  EXPECT_THAT(Cards("NLPARM"), ElementsAre(testing::StartsWith("NLPARM,1,4,")));
}

// The announcements come from reading alone, before anything is written. Under SOL 105 a static
// subcase goes before the buckling one, so a deck that has them the other way round swaps numbers
// 1 and 2, and both changes share one message marked "(2 times)". In the deck with subcases 1 and
// 20, just 20 is named, as 1 keeps its number.
TEST_F(CaseControlTest, AnotherSolutionOrSubcaseNumberIsAnnounced) {
  const std::pair<std::string, Lines> cases[] = {
      {"106 LOAD=5", {"warning: SOL 106: its subcases come back under SOL 101"}},
      {"109 TSTEPNL=14 DLOAD=7", {"warning: SOL 109: its subcases come back under SOL 129"}},
      {"101 SUBCASE=1 SUBCASE=20",
       {"warning: subcase 20 (now 2): it comes back under another number"}},
      {"105 SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10", {}},
      {"105 SUBCASE=1 METHOD=10 SUBCASE=2 LOAD=5",
       {"warning: subcase 1 (now 2), 2 (now 1): it comes back under another number (2 times)"}},
      {"106 SUBCASE=1 NLPARM=15 METHOD=10 SUBCASE=2 NLPARM=16", {}},
      // The modes after a linear load are SOL 103, those after a nonlinear one SOL 106.
      {"106 SUBCASE=1 NLPARM=15 SUBCASE=2 METHOD=10",
       {"warning: SOL 106: its subcases cannot come back under one SOL; "
        "the written deck would have no case control"}},
  };
  for (const auto& [control, expected] : cases) {
    Reset();
    ASSERT_TRUE(Read(Deck(control)));
    Lines changes = Messages();
    // The phrase " back under " is common to the three wordings expected here: another SOL,
    // another subcase number, and no single SOL that fits. Rewording one of these messages without
    // it would hide that message from the test.
    std::erase_if(changes,
                  [](const std::string& line) { return line.find(" back under ") == line.npos; });
    EXPECT_EQ(changes, expected) << control;
  }
}

// A static step is added by hand to a deck read under another solution. The write still succeeds
// and the step is named in a message, unlike under SOL 129 below, where the write fails.
TEST_F(CaseControlTest, AStepThatTheSolutionCannotRunIsNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"153 NLPARM=15", "SOL 153"},
      {"106 NLPARM=15", "SOL 106"},
      {"111 METHOD=10 FREQ=12 DLOAD=9", "SOL 111"}};
  for (const auto& [control, sol] : cases) {
    Reset();
    ASSERT_TRUE(Read(Deck(control)));
    AddStep<QxVmkDataStaticStepParam>(AddSubcase(2), "static");
    // Drops what reading had to say, so that ExpectOnlyMessage sees just the messages of the
    // write.
    messages.clear();
    ASSERT_TRUE(Write());
    ExpectOnlyMessage("subcase 2: it has a step that the deck's solution, " + sol + ", cannot run");
  }
}

// SOL 129 reads a subcase only with its DLOAD and its TSTEP, and neither can be made up.
TEST_F(CaseControlTest, ASubcaseThatCouldNotBeReadBackFailsTheWrite) {
  const std::string lacksLoad =
      "subcase 2: its step has no dynamic load, and SOL 129 reads no "
      "subcase without DLOAD; the deck is not written";
  const std::string lacksSteps =
      "subcase 2: its step has no time steps, and SOL 129 reads no "
      "subcase without TSTEP; the deck is not written";
  // The added static step lacks both the dynamic load and the time steps, so both errors are
  // expected, after the warning about the solution. All three are matched whole and in this order.
  ASSERT_TRUE(Read(Deck("129 TSTEPNL=14 DLOAD=7")));
  AddStep<QxVmkDataStaticStepParam>(AddSubcase(2), "static");
  messages.clear();
  WriteAndFail();
  EXPECT_THAT(Messages(),
              ElementsAre("warning: subcase 2: it has a step that the deck's solution, SOL 129, "
                          "cannot run as it is",
                          "error: " + lacksLoad, "error: " + lacksSteps));
  // A failed write leaves nothing behind, neither control nor cards, also for subcase 1, which
  // could have been written.
  EXPECT_THAT(CaseControl(), IsEmpty());
  EXPECT_THAT(Cards(), IsEmpty());

  Reset();
  // TSTEPNL and DLOAD stand above the first SUBCASE and so hold for both subcases. Subcase 2 keeps
  // its dynamic load when its time settings are removed, which leaves just the error about time
  // steps.
  ASSERT_TRUE(Read(Deck("129 TSTEPNL=14 DLOAD=7 SUBCASE=1 SUBCASE=2")));
  auto* transient = StepParamAs<QxVmkDataDirectTransientStepParam>(
      *GroupToVector<QxVmkDataAnalysisStep>(Get<QxVmkDataSubCase>(2).GetAnalysisStepGroup())[0]);
  // Both settings have to go before the write: the step then has nothing to make a TSTEP card
  // from.
  transient->SetTimeStepIncrement(nullptr);
  transient->SetNonlinearStructOptions(nullptr);
  messages.clear();
  WriteAndFail();
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("lacks the settings for a TSTEP card"),
                                      "error: " + lacksSteps));
}

TEST_F(CaseControlTest, AValueOnTheBucklingSubcasesOwnSpcIsNoLoad) {
  // SPC 3 moves grid 1 by .5 in its first direction. Were this taken for a load of the buckling
  // subcase, it would show up as an SPCD card, so the absence of SPCD is checked next to the
  // control.
  Translate(Deck("105 SUBCASE=1 SPC=1 LOAD=5 SUBCASE=2 SPC=3 METHOD=10", "SPC,3,1,1,.5\n"));
  EXPECT_EQ(Control(), "SOL105 CEND SUBCASE1 SPC=1 LOAD=5 SUBCASE2 SPC=3 METHOD=2 STATSUB=1");
  EXPECT_THAT(Cards("SPCD"), IsEmpty());
}

// The flag says whether Read succeeds: false stands for a deck that is refused, true for one that
// is read with something left out or replaced. The messages are fragments, so a case pins the part
// that identifies its message and not the position in the deck.
TEST_F(CaseControlTest, WhatIsRefusedOrLeftOutIsNamed) {
  const struct {
    std::string control;
    bool read;
    std::string message;
  } cases[] = {
      {"144", false, "error 113: SOL 144"},
      {"400", false, "error 114: SOL 400"},
      {"108 SUBCASE=3 FREQ=12 DLOAD=9", false, "error 31: subcase 3"},
      {"129 SUBCASE=3 DLOAD=7", false, "error 111: subcase 3"},
      {"159 SUBCASE=3 TSTEP=13", false, "error 112: subcase 3"},
      {"107", true, "SOL 107: complex eigenvalue"},
      {"111 FREQ=12 DLOAD=9", true, "warning 110: subcase 1"},
      {"101 K2GG=A DEFORM=1 DISP=ALL SUBCASE=1 SUBCASE=2", true,
       "warning 23: case control K2GG, DEFORM: entry not translated (2 times)"},
      {"101 TITLE=A DISP=ALL K2GG=A", true, "warning 23: output request TITLE, DISP:"},
      {"103 ANALYSIS=HEAT METHOD=10", true,
       "heat transfer needs SOL 101, 153 or 159; the subcase becomes a structural one"},
      {"101 ANALYSIS=MODES", true, "its ANALYSIS is left out"},
      {"105 ANALYSIS=BUCK METHOD=10", true, "warning 113: ANALYSIS BUCK"},
      {"111 METHOD=10 FREQ=12 DLOAD=9 RANDOM=1", true,
       "RANDOM 1: a subcase selects it, but the deck has no card of it"},
      {"109 TSTEP=13 LOAD=6 DLOAD=7", true, "DLOAD is left out"},
      {"103 METHOD=99", true, "METHOD 99: a subcase selects it, but the deck has no card"},
      {"103 METHOD=10 STATSUB=1", true, "STATSUB 1 names no static subcase"},
      {"103 LOAD=5 METHOD=10", true, "LOAD is left out: normal modes take no loads"},
      {"103 SUBCASE=1 LOAD=5 SUBCASE=2 STATSUB=1 DLOAD=7 METHOD=10", true,
       "subcase 2: DLOAD is left out: normal modes take no loads"},
      {"105 SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=6 SUBCASE=3 METHOD=10", true,
       "subcase 2: it becomes no analysis step"},
      {"105 SPC=1 SUBCASE=1 SUBCASE=2 LOAD=5 SUBCASE=3 SPC=2 METHOD=10 "
       "STATSUB(PRELOAD)=1",
       true, "subcase 3: its own SPC and MPC are left out"},
      {"105 SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=6 METHOD=10", true,
       "subcase 2: its own LOAD 6 is left out; the loads of its static subcase hold"},
      {"105 SPC=1 SUBCASE=1 LOAD=5 SUBCASE=2 SPC=2 LOAD=6 METHOD=10", true,
       "subcase 2: its own LOAD 6 is left out; the loads of its static subcase hold"},
      // The written deck has no card for a buckling load of nothing after a preload.
      {"105 SPC=1 SUBCASE=1 SUBCASE=2 SUBCASE=3 SPC=2 METHOD=10 STATSUB(PRELOAD)=1", true,
       "error: subcase 3: its first static subcase, 2, is a subcase without loads, under which "
       "nothing buckles; in its place the buckling step takes the loads of its preload, subcase 1"},
  };
  for (const auto& [control, read, message] : cases) {
    Reset();
    // EXPECT and not ASSERT, since a refusal is the right result for some cases and its message
    // still has to be checked.
    EXPECT_EQ(Read(Deck(control)), read) << control;
    EXPECT_THAT(Messages(), Contains(HasSubstr(message))) << control;
  }
}

// The model holds a held freedom as a temperature once it has one heat-transfer step, so one deck
// cannot analyse both structure and heat.
TEST_F(CaseControlTest, HeatTransferIsAskedForOnceForTheWholeDeck) {
  const struct {
    std::string control;
    std::vector<std::vector<StepType>> steps;
    std::string error;
  } cases[] = {
      {"153 ANALYSIS=HEAT NLPARM=15", {{SteadyHeat}}, ""},
      {"159 ANALYSIS=HEAT TSTEPNL=14 DLOAD=7", {{TransientHeat}}, ""},
      {"101 SUBCASE=1 ANALYSIS=HEAT SPC=1 SUBCASE=2 LOAD=5 SUBCASE=3 ANALYSIS=HEAT",
       {{SteadyHeat}, {SteadyHeat}},
       "subcase 2: a structural subcase cannot share SOL 101 with heat transfer; left out"},
  };
  for (const auto& [control, steps, error] : cases) {
    Reset();
    ASSERT_TRUE(Read(Deck(control))) << control;
    EXPECT_EQ(StepTypes(), steps) << control;
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("ANALYSIS")))) << control;
    if (!error.empty()) {
      EXPECT_THAT(Messages(), Contains(HasSubstr("error: " + error))) << control;
    }
  }
}

// Sets are told apart by kind: SPC 5 is missing although a FORCE 5 exists. A combining card is
// asked about the sets it names: SPCADD 3 finds SPC 1 but not 41, so just 41 is reported, while
// MPCADD 3 finds nothing and MPC 3 itself is reported too.
TEST_F(CaseControlTest, EachSetThatIsNamedAndHasNoCardIsReportedOnce) {
  const struct {
    std::string control, bulk;
    Lines missing;
  } cases[] = {
      {"SPC=5 MPC=1 LOAD=1 DLOAD=5 TEMP(LOAD)=6 TEMP(INIT)=2 SUBCASE=1 SUBCASE=2",
       "",
       {"SPC 5", "MPC 1", "LOAD 1", "DLOAD 5", "TEMPERATURE(LOAD) 6", "TEMPERATURE(INITIAL) 2"}},
      {"SPC=3 MPC=3 LOAD=3",
       "SPCADD,3,1,41\nMPCADD,3,42\nLOAD,3,1.,1.,5,2.,43,1.,43\nDLOAD,4,1.,1.,7,1.,44\nTLOAD1,20,"
       "45\n",
       {"SPCADD 3: S \"41\"", "MPCADD 3: S \"42\"", "LOAD 3: LI \"43\"", "DLOAD 4: LI \"44\"",
        "TLOAD1 20: EXCITEID \"45\"", "MPC 3"}},
      {"LOAD=3 TEMP(LOAD)=4 SPC=6", "FORCE,3,1,,1.,1.\nTEMPD,1,0.,4,0.\nTEMPBC,6,STAT,1.,1\n", {}},
      // A card that is not translated gives the subcase nothing.
      {"LOAD=3 TEMP(LOAD)=4", "PLOAD2,3,1.,1\nTEMPP1,4,1,1.\n", {"LOAD 3", "TEMPERATURE(LOAD) 4"}},
  };
  for (const auto& [control, bulk, missing] : cases) {
    Translate(Deck("101 " + control, bulk));
    // "error: in.bdf:3: SPC 5: a subcase selects it, but FORCE 5 at in.bdf:9 is not ..." and
    // "error: in.bdf:9: LOAD 3: LI "43" names nothing; ...".
    Lines named;
    for (const std::string& line : Messages()) {
      // Looking for ": " from "bdf:" onwards skips the one after "error" and finds the one after
      // the line number. In "error: in.bdf:3: SPC 5: a subcase selects it, but" the name starts
      // behind "3: ", and the cut at the matched phrase leaves "SPC 5".
      const std::size_t card = line.find(": ", line.find("bdf:")) + 2;
      for (const std::string end : {": a subcase selects it, but", " names nothing"}) {
        if (const std::size_t at = line.find(end); at != std::string::npos) {
          named.push_back(line.substr(card, at - card));
        }
      }
    }
    // The order is free but the count is not: SPC 5, selected by two subcases, and LI 43, which
    // stands twice on LOAD 3, have to turn up once each.
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(missing));
  }
}

// A solver stops on these decks; the one written runs all the same, so the error names what runs.
TEST_F(CaseControlTest, ALinkToNothingIsAnErrorThatSaysWhatTakesItsPlace) {
  const struct {
    std::string control, error, comesBack;
  } cases[] = {
      {"105 SUBCASE=1 LOAD=5 SUBCASE=2 LOAD=6 SUBCASE=3 METHOD=10 STATSUB=4",
       "subcase 3: STATSUB 4 names no static subcase; in its place the buckling step takes the "
       "loads of subcase 1",
       "SOL105 CEND SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1"},
      {"105 SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10 STATSUB(PRELOAD)=4",
       "subcase 2: STATSUB(PRELOAD) 4 names no static subcase; left out, so the buckling step has "
       "no preload",
       "SOL105 CEND SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1"},
      {"103 SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=10 STATSUB=2",
       "subcase 2: STATSUB 2 names no static subcase; left out, so no static step comes before "
       "this one",
       "SOL103 CEND SUBCASE1 LOAD=5 SUBCASE2 METHOD=1"},
      {"103 METHOD=99",
       "METHOD 99: a subcase selects it, but the deck has no card of it; in its place the step "
       "extracts the lowest root",
       "SOL103 CEND SUBCASE1 METHOD=1"},
      {"105 SUBCASE=1 LOAD=5 SUBCASE=2 METHOD=99",
       "METHOD 99: a subcase selects it, but the deck has no card of it; in its place the step "
       "extracts the lowest root",
       "SOL105 CEND SUBCASE1 LOAD=5 SUBCASE2 METHOD=1 STATSUB=1"},
  };
  for (const auto& [control, error, comesBack] : cases) {
    SCOPED_TRACE(control);
    Translate(Deck(control));
    // The start fixes the severity and the end the full wording. What lies between, such as the
    // file and line, is left open.
    EXPECT_THAT(Messages(), Contains(testing::AllOf(testing::StartsWith("error: "),
                                                    testing::EndsWith(": " + error))));
    EXPECT_EQ(Control(), comesBack);
  }
  // Statics have no roots to extract, and a solver passes over their METHOD.
  Translate(Deck("101 LOAD=5 METHOD=99"));
  EXPECT_THAT(Messages(), Contains("warning: in.bdf:4: METHOD 99: a subcase selects it, but the "
                                   "deck has no card of it"));
}

TEST_F(CaseControlTest, ANastranStatementIsReported) {
  // The deck is written out, because the NASTRAN statement comes before SOL and Deck starts with
  // SOL.
  ASSERT_TRUE(Read("NASTRAN HEAT=1\nSOL 101\nCEND\nBEGIN BULK\nENDDATA"));
  ExpectOnlyMessage("warning 23: case control NASTRAN");
}

TEST_F(CaseControlTest, ASecondDeckLeavesTheStepsOfTheFirstAlone) {
  ASSERT_TRUE(Read(Deck("101 LOAD=5")));
  // There is no Reset between the two reads, so the second deck adds to the model of the first.
  // Its modes come after the static step already there, and are written as METHOD=2 with
  // STATSUB=1. The 7 roots, a count that Deck never uses, show that the EIGRL is the one of the
  // second deck.
  ASSERT_TRUE(Read("SOL 103\nCEND\nMETHOD=1\nBEGIN BULK\nEIGRL,1,,,7\nENDDATA"));
  ASSERT_TRUE(Write());
  EXPECT_EQ(Control(), "SOL103 CEND SUBCASE1 LOAD=5 SUBCASE2 METHOD=2 STATSUB=1");
  EXPECT_THAT(Cards("EIGRL"), ElementsAre("EIGRL,2,,,7,,,,MASS"));
}

// Compares the raw text, since blank lines, indentation and column widths are lost in Control. The
// fragment runs from SOL to BEGIN BULK, so an extra or missing request in the block fails it.
TEST_F(CaseControlTest, ABlockHasTheOutputRequestsOfItsStep) {
  AddStep<QxVmkDataFrequencyStepParam>(AddSubcase(1), "frequency");
  ASSERT_TRUE(Write());
  EXPECT_THAT(written,
              HasSubstr("SOL          103\nCEND\n\n\nSUBCASE      1\n"
                        "  ESE(PLOT,PRINT) = ALL\n  DISPLACEMENT(PLOT,PRINT) = ALL\n"
                        "  SPCFORCE(PLOT,PRINT) = ALL\n  METHOD =        1\n\nBEGIN BULK\n"));
}

// The cases are a subcase without steps, step types that no solution is found for, and mixtures of
// buckling and modes in one subcase.
TEST_F(CaseControlTest, StepsThatNoOneSolutionFitsFailTheWrite) {
  const std::vector<StepType> cases[] = {{},
                                         {Spectrum},
                                         {DirectComplexFrequency},
                                         {LinearBuckling, Frequency},
                                         {Static, LinearBuckling, Frequency}};
  for (const std::vector<StepType>& types : cases) {
    Reset();
    QxVmkDataSubCase& subcase = AddSubcase(1);
    for (const StepType type : types) {
      // The type is set directly on the abstract parameters, so each kind of step can be tried
      // without its settings.
      AddStep<QxVmkDataAbstractStepParam>(subcase, "").SetType(type);
    }
    WriteAndFail();
    EXPECT_THAT(CaseControl(), IsEmpty());
    // Times(1) asks for a single message per deck, even where several steps do not fit.
    EXPECT_THAT(Messages(), Contains(HasSubstr("the deck has no case control")).Times(1));
  }
}

// The missing subcase is counted under Message::NoSubcase but does not show up among the message
// lines, so both are checked.
TEST_F(CaseControlTest, AModelWithoutSubcasesIsBulkDataWithoutAWord) {
  Translate("GRID,1");
  EXPECT_THAT(Cards("PARAM"), IsEmpty());
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(Count(Message::NoSubcase), 1);
}

// Both static steps are in one subcase and are not tied to any load. The subcase is written once
// and keeps its number 4, as nothing forces new numbers here.
TEST_F(CaseControlTest, ALaterStaticStepIsLeftOutWithAWarning) {
  QxVmkDataSubCase& subcase = AddSubcase(4);
  AddStep<QxVmkDataStaticStepParam>(subcase, "static");
  AddStep<QxVmkDataStaticStepParam>(subcase, "static");
  ASSERT_TRUE(Write());
  EXPECT_EQ(Control(), "SOL101 CEND SUBCASE4");
  ExpectOnlyMessage("subcase 4: only its first step");
}

TEST_F(CaseControlTest, OnlyCardsThatAreWrittenAreSelected) {
  AddStep<QxVmkDataDirectHarmonicStepParam>(AddSubcase(1), "direct harmonic");
  auto* range = AddStep<QxVmkDataDirectHarmonicStepParam>(AddSubcase(2), "direct harmonic")
                    .GetFreqSweepRange();
  // A range from 5 to 5 holds one frequency, so a FREQ card with the single value 5. is expected.
  range->SetFreqSweepRangeType(SweepRangeType::StartToEnd);
  range->SetFreqStart(5.0);
  range->SetFreqEnd(5.0);
  ASSERT_TRUE(Write());
  // SUBCASE1 has no settings for a card and so no FREQUENCY entry, which would otherwise select a
  // set that the deck lacks. SUBCASE2 gets number 1, the first one in use.
  EXPECT_EQ(Control(), "SOL108 CEND SUBCASE1 SUBCASE2 FREQUENCY=1");
  EXPECT_THAT(Cards("FREQ"), ElementsAre("FREQ,1,5."));
  ExpectOnlyMessage("subcase 1: it lacks the settings for a FREQUENCY card");
}

TEST_F(CaseControlTest, ModesUnderOtherConstraintsHoldTheLoadOfTheirNonlinearStep) {
  ASSERT_TRUE(
      Read(Deck("106 SPC=1 SUBCASE=1 LOAD=5 NLPARM=15 METHOD=10 SUBCASE=2 SPC=2 NLPARM=16")));
  // Index 1 is the modes step, between the static steps of the two nonlinear subcases. It is moved
  // to SPC 2 while the static step before it stays on SPC 1, so one written subcase can no longer
  // hold both.
  GroupToVector<QxVmkDataAnalysisStep>(Get<QxVmkDataSubCase>(1).GetAnalysisStepGroup())[1]
      ->SetSpcSet(2);
  ASSERT_TRUE(Write());
  // The modes get SUBCASE2, which repeats LOAD=5 and NLPARM=1 of the step before, so that they are
  // still taken under that load. SUBCASE3 has no LOAD, as in the deck read, and NLPARM=3 follows
  // from its place as the third step.
  EXPECT_EQ(Control(),
            "SOL106 CEND SUBCASE1 SPC=1 LOAD=5 NLPARM=1 SUBCASE2 SPC=2 LOAD=5 METHOD=2 NLPARM=1 "
            "SUBCASE3 SPC=2 NLPARM=3");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
