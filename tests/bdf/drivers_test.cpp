/*
 * Takes deck text through the model and back to a written deck, and checks the text, the model and
 * the messages raised on the way. The tests share the fixture's model, its folder and the text
 * last written: Read fills the model, a test may then change it by hand, Write puts it out, and
 * Translate does both. They keep three outcomes apart: a deck or model refused whole, a card left
 * out while the rest goes on, and a field that is named in a message and still read. Tests that
 * loop over decks call Reset before each of them, so that nothing of the former deck counts.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Drivers = DeckTest;

// The input has neither SOL nor BEGIN BULK, so the output has no case control, BEGIN BULK or
// ENDDATA either. The card also shows the written layout: fields of eight columns, values set to
// the right, and the two blank coordinate system fields written out as 0.
TEST_F(Drivers, BulkDataAloneComesBackWithoutAFrame) {
  Translate("GRID,7,,1.5,2.5,-.25");
  EXPECT_EQ(written,
            "$$****************************************************************$$\n"
            "$$*****                                                      *****$$\n"
            "$$*****  Nastran Bdf file written by Orbex Structural V2021  *****$$\n"
            "$$*****                                                      *****$$\n"
            "$$****************************************************************$$\n"
            "\n\n"
            "$$***     NODE                               ***$$\n"
            "GRID           7       0     1.5     2.5    -.25       0\n");
  EXPECT_THAT(Messages(), IsEmpty());
}

// Three ways to an empty model must give one and the same text: nothing read at all, a frame
// without cards, and a lone PLOTEL, which is accepted but leaves nothing to write.
TEST_F(Drivers, AnEmptyModelComesBackAsAnEmptyBulkSection) {
  // A file of comments alone is refused as no deck at all, so the frame is what reads back.
  for (const std::string deck : {"", "BEGIN BULK\nENDDATA", "PLOTEL,1,1,2"}) {
    Reset();
    // The empty text stands for a model into which nothing was read, so it skips Read and goes
    // straight to Write.
    if (!deck.empty()) {
      ASSERT_TRUE(Read(deck));
    }
    ASSERT_TRUE(Write()) << deck;
    EXPECT_THAT(written, testing::EndsWith("*$$\n\n\nBEGIN BULK\n\nENDDATA\n")) << deck;
    // A copy is needed because Translate replaces the written text, and the second text is
    // compared with the first.
    const std::string once = written;
    // Reading the output and writing it again must change nothing and raise no message.
    Translate(once);
    EXPECT_EQ(written, once) << deck;
    EXPECT_THAT(Messages(), IsEmpty()) << deck;
    // The frame that was read back has no case control, and no subcase may be made up for it.
    EXPECT_THAT(model.GetObjects(category::kSubcase), IsEmpty()) << deck;
  }
}

// The fault, a word where GRID 2 needs a number, stands on the last line, behind a valid LOAD and
// a valid GRID 1. Neither may be found in the model, so a reader that filled it card by card while
// parsing would fail here.
TEST_F(Drivers, ABadDeckLeavesTheModelUntouched) {
  EXPECT_FALSE(Read("SOL 101\nCEND\nLOAD=1\nBEGIN BULK\nGRID,1\nGRID,2,,one"));
  EXPECT_THAT(All<QxVmkDataMeshNodeSet>(), IsEmpty());
  EXPECT_THAT(All<QxVmkDataSubCase>(), IsEmpty());
}

// The first name holds a space, quotes and a two-byte letter; the second holds the lone byte FC,
// which is not valid UTF-8. A conversion of the path that insists on valid text would fail on the
// second.
TEST_F(Drivers, APathMayHoldAnyBytes) {
  for (const std::string name : {"Flügel 'v2'.bdf", "Fl\xfcgel.bdf"}) {
    // The plugin is called directly because the file name is what matters here. The same name then
    // serves for a good and a bad deck, so both the opening and the error message are tried with
    // it.
    EXPECT_TRUE(plugin.Read(MakeFile(name, "GRID,1\n"), model));
    EXPECT_FALSE(plugin.Read(MakeFile(name, "GRID,x\n"), model));
    // The match starts at the extension, so it checks file, line and card without fixing how the
    // odd bytes of the name are shown.
    EXPECT_THAT(
        QxVmkTakeMessages(),
        Contains(testing::Field(&QxVmkHeldMessage::message,
                                testing::Field(&QxVmkMessage::text, HasSubstr(".bdf:1: GRID")))));
  }
}

// What CTETRA 1 of grids 1 to 4 names beside grids 2 and 3.
const std::string kTetra = "\nGRID,1\nGRID,4\nPSOLID,1,1\nMAT1,1,1.,,.3";

// Two kinds of value cannot be written: a number too wide for the columns and one that is not
// finite. Each costs just its own card, the remaining grids are still written, and the write as a
// whole reports failure.
TEST_F(Drivers, AValueThatFitsNoFieldCostsItsCardAndFailsTheWrite) {
  // The id 123456789 has nine digits, one more than a field of eight columns holds, yet it can be
  // read because the deck separates its fields by commas.
  ASSERT_TRUE(Read("GRID,123456789\nGRID,2\nGRID,3\nCTETRA,1,1,1,2,3,4" + kTetra));
  // Coordinates lie three to a node in the order of the deck, so index 3 = 1 * 3 + 0 is the x of
  // the second node, GRID 2.
  All<QxVmkDataMeshNodeSet>().at(0)->GetValueGroup().Set(3, std::nan(""));
  WriteAndFail();
  // The grids that are left come in the order in which the deck gave them, 3 before 1 and 4, not
  // sorted by id.
  EXPECT_THAT(Cards("GRID"),
              ElementsAre("GRID,3,0,0.,0.,0.,0", "GRID,1,0,0.,0.,0.,0", "GRID,4,0,0.,0.,0.,0"));
  EXPECT_THAT(
      Messages(),
      ElementsAre("error: GRID 123456789: a value is too wide for its field; card not written",
                  "error: GRID 2: a value is infinite or not a number; card not written"));
  // The deck gives the corners as 1, 2, 3, 4 and the model holds them as 2, 3, 4, 1. They must
  // stand so after a failed write too, or a second write would start from a different element.
  EXPECT_THAT(ToVector(Elements(ElementType::Tetra4).GetValueGroup()), ElementsAre(2, 3, 4, 1));
}

TEST_F(Drivers, ANodeWithoutCoordinatesFailsTheWrite) {
  ASSERT_TRUE(Read("GRID,1"));
  // The node set now has two ids but coordinates for one node only. The write must notice the
  // mismatch and fail.
  All<QxVmkDataMeshNodeSet>().at(0)->GetIdGroup().PushBack(2);
  WriteAndFail();
  ExpectOnlyMessage("some or all of its cards are missing");
}

// The output path is a link to a file in another folder. A failed write must leave the old content
// there; a good one must replace it and keep the link, the permissions and a folder without
// leftovers.
TEST_F(Drivers, OnlyAWholeDeckTakesThePlaceOfTheOldFile) {
  namespace fs = std::filesystem;
  const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
  fs::create_directory(folder / "kept");
  fs::permissions(MakeFile("kept/deck.bdf", "old"), permissions);
  // A relative target is resolved from the folder of the link, so out.bdf leads to the deck in
  // "kept".
  fs::create_symlink("kept/deck.bdf", folder / "out.bdf");
  // The id that is too wide comes first, because the old content can be checked only until a write
  // succeeds.
  for (const std::string grid : {"123456789", "1"}) {
    Reset();
    ASSERT_TRUE(Read("GRID," + grid));
    EXPECT_EQ(Write(), grid == "1");
    // Both sides are truth values: the old text is still there exactly when the write failed.
    EXPECT_EQ(ContentOf(folder / "kept/deck.bdf") == "old", grid != "1");
    EXPECT_TRUE(fs::is_symlink(folder / "out.bdf"));
    EXPECT_EQ(fs::status(folder / "out.bdf").permissions(), permissions);
    // One entry means that the deck stands alone, with no partial or temporary file beside it,
    // after the failure as after the success.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "kept"), {}), 1);
  }
  // The link now points to nothing. The model still holds GRID 1 from the last pass, so the write
  // needs no new Read, and it must create the target through the link.
  fs::remove(folder / "kept/deck.bdf");
  ASSERT_TRUE(Write());
  EXPECT_EQ(ContentOf(folder / "kept/deck.bdf"), written);
}

// What a deck names and does not hold is found as it is read. A model that has changed since, or
// that the host made, is checked again as it is written.
TEST_F(Drivers, ADeckWithSubcasesSaysWhatItNamesAndDoesNotHold) {
  // The bulk data is whole as it stands: each grid, property and material that a card names is
  // there. A warning after the write can therefore come only from the change made to the model.
  const std::string bulk = R"(BEGIN BULK
      GRID,1
      GRID,2
      GRID,3,,1.,1.
      CBAR,1,5,1,2,0.,1.,0.
      PBAR,5,1,1.,1.,1.
      CTRIA3,3,6,1,2,3
      PSHELL,6,1,1.,1
      MAT1,1,1.,,.3)";
  const auto named = [this] {
    // Keeps only the messages about missing names, so that others raised by the write do not
    // disturb the comparison.
    Lines lines = Messages();
    std::erase_if(
        lines, [](const std::string& line) { return line.find("does not hold it") == line.npos; });
    return lines;
  };
  // Index 1 among the nodes of the one beam is its second end, which moves from grid 2 to grid 31.
  // The triangle goes from property 6 to 7. The deck has grids 1 to 3 and properties 5 and 6, so
  // both names now lead nowhere.
  const auto breakModel = [this] {
    Elements(ElementType::Beam).GetValueGroup().Set(1, 31);
    Elements(ElementType::Tria3).GetPropertyGroup().Set(0, 7);
  };
  const std::string text = ": the written deck names it but does not hold it";
  // The same cards are read once with SOL and CEND and once without; only the first is a deck that
  // must be complete.
  for (const std::string& deck : {"SOL 101\nCEND\n" + bulk, bulk}) {
    Reset();
    ASSERT_TRUE(Read(deck));
    EXPECT_THAT(Messages(), IsEmpty());
    breakModel();
    // A name without its card is a warning, so the write still succeeds.
    ASSERT_TRUE(Write());
    // Bulk data alone need not be whole.
    if (deck == bulk) {
      EXPECT_THAT(named(), IsEmpty());
    } else {
      EXPECT_THAT(named(), ElementsAre("warning: grid 31" + text, "warning: property 7" + text));
    }
  }

  // Heat transfer needs a MAT4, and the MAT1 of that id is written all the same.
  Translate(
      "SOL 153\nCEND\nBEGIN BULK\nGRID,1\nGRID,2\nGRID,3\nGRID,4\nCTETRA,1,7,1,2,3,4\n"
      "PSOLID,7,1\nMAT1,1,1.,,.3");
  EXPECT_THAT(Messages(), Contains("warning: material 1: the written deck names it but holds no "
                                   "MAT4 of it for heat transfer"));
  EXPECT_THAT(Cards("MAT1"), ElementsAre(HasSubstr("MAT1,1,1.")));
}

// A card that is left out as it is translated takes with it what names it, so that the written
// deck names only what it holds and reads back whole.
TEST_F(Drivers, WhatNamesACardThatIsNotTranslatedIsLeftOutWithIt) {
  const struct {
    std::string bulk;
    Lines said;
  } cases[] = {
      {"CBAR,31,31,1,2,0.,1.,0.\nPBARL,31,1,,BOX\n,1.,1.\nMAT1,1,1.,,.3\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CBAR 31: PID \"31\" names PBARL 31 at in.bdf:9, which is left out; card "
        "left out",
        "error 36: PBARL 31: this section shape is not supported; card left out"}},
      {"CBEAM,32,32,1,2,0.,1.,0.\nPBEAML,32,1,,HAT\n,1.,1.,.1,.1\nMAT1,1,1.,,.3\n"
       "FORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CBEAM 32: PID \"32\" names PBEAML 32 at in.bdf:9, which is left out; "
        "card left out",
        "error 80: PBEAML 32: this section shape is not supported; card left out"}},
      {"CTRIA3,5,7,1,2,3\nPSHELL,7,1,.2,,,1\nMAT1,1,1.,,.3\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CTRIA3 5: PID \"7\" names PSHELL 7 at in.bdf:9, which is left out; card "
        "left out",
        "error 56: PSHELL 7: a shear material (MID3) without a bending material (MID2); card left "
        "out"}},
      {"CTRIA3,5,7,1,2,3\nPCOMP,7\n,1,0.,45.\nMAT1,1,1.,,.3\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CTRIA3 5: PID \"7\" names PCOMP 7 at in.bdf:9, which is left out; card "
        "left out",
        "error 58: PCOMP 7: the first ply has no thickness; card left out"}},
      {"CTRIA3,5,7,1,2,3\nPSHELL,7,1,.2,1\nMAT1,1,,,.3\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CTRIA3 5: PID \"7\" names PSHELL 7 at in.bdf:9, which is left out; card "
        "left out",
        "error: in.bdf:9: PSHELL 7: MID1 \"1\" names MAT1 1 at in.bdf:10, which is left out; card "
        "left out",
        "error: MAT1 1: it gives neither E nor G; card left out"}},
      {"CTRIA3,5,7,1,2,3\nPCOMP,7\n,1,.1,45.\nMAT8,1,,1.\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CTRIA3 5: PID \"7\" names PCOMP 7 at in.bdf:9, which is left out; card "
        "left out",
        "error: in.bdf:9: PCOMP 7: MID \"1\" names MAT8 1 at in.bdf:11, which is left out; card "
        "left out",
        "error: MAT8 1: it gives no E1; card left out"}},
      // An E1 that counts as zero is none, so the card written would give none either.
      {"CTRIA3,5,7,1,2,3\nPCOMP,7\n,1,.1,45.\nMAT8,1,1.-12,1.\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CTRIA3 5: PID \"7\" names PCOMP 7 at in.bdf:9, which is left out; card "
        "left out",
        "error: in.bdf:9: PCOMP 7: MID \"1\" names MAT8 1 at in.bdf:11, which is left out; card "
        "left out",
        "error: MAT8 1: its E1 of 1.E-12 is no larger than 1e-11 and counts as zero; card left "
        "out"}},
      {"CTRIA3,5,7,1,2,3\nPSHELL,7,1,.2\nMAT2,1,1.,,1.\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:8: CTRIA3 5: PID \"7\" names PSHELL 7 at in.bdf:9, which is left out; card "
        "left out",
        "error: in.bdf:9: PSHELL 7: MID1 \"1\" names MAT2 1 at in.bdf:10, which is left out; card "
        "left out",
        "warning 26: MAT2 1: card not translated"}},
      {"CORD1C,1,1,2,3\nGRID,4,1,1.,0.,0.\nCTETRA,1,5,1,2,3,4\nPSOLID,5,1\nMAT1,1,1.,,.3\n"
       "PLOAD4,1,1,5.,,,,1,2",
       {"error: in.bdf:9: GRID 4: CP \"1\" names CORD1C 1 at in.bdf:8, which is left out; card "
        "left out",
        "error: in.bdf:10: CTETRA 1: G4 \"4\" names GRID 4 at in.bdf:9, which is left out; card "
        "left out",
        "error: in.bdf:13: PLOAD4 1: EID \"1\" names CTETRA 1 at in.bdf:10, which is left out; "
        "card "
        "left out",
        "error: in.bdf:3: LOAD 1: a subcase selects it, but PLOAD4 1 at in.bdf:13 is left out; the "
        "subcase runs without it",
        "warning 26: CORD1C 1: card not translated"}},
      // C blank is C at the origin, on the line of A and B.
      {"CORD2C,1,,0.,0.,0.,0.,0.,1.\nGRID,4,,0.,0.,1.,1\nCTETRA,1,5,1,2,3,4\nPSOLID,5,1\n"
       "MAT1,1,1.,,.3\nFORCE,1,4,,1.,1.",
       {"error: in.bdf:9: GRID 4: CD \"1\" names CORD2C 1 at in.bdf:8, which is left out; card "
        "left out",
        "error: in.bdf:10: CTETRA 1: G4 \"4\" names GRID 4 at in.bdf:9, which is left out; card "
        "left out",
        "error: in.bdf:13: FORCE 1: G \"4\" names GRID 4 at in.bdf:9, which is left out; card left "
        "out",
        "error: in.bdf:3: LOAD 1: a subcase selects it, but FORCE 1 at in.bdf:13 is left out; the "
        "subcase runs without it",
        "error 28: CORD2C 1: its points or vectors coincide or lie on one line, so they give no "
        "axes; card left out"}},
      {"CORD2R,1,2,0.,0.,0.,0.,0.,1.\n,1.\nCORD2R,2,1,0.,0.,0.,0.,0.,1.\n,1.\nGRID,4,1\n"
       "CELAS2,1,1.,4,1,1,1",
       {"error: in.bdf:12: GRID 4: CP \"1\" names CORD2R 1 at in.bdf:8, which is left out; card "
        "left out",
        "error: in.bdf:13: CELAS2 1: G1 \"4\" names GRID 4 at in.bdf:12, which is left out; card "
        "left out",
        "error: in.bdf:3: LOAD 1: a subcase selects it, but the deck has no card of it; the "
        "subcase runs without it",
        "error 29: CORD2R 1, 2: it names a coordinate system that is missing or defined in a "
        "circle; card left out (2 times)"}},
      {"CTRIA3,1,7,1,2,3\nPSHELL,7,,.2,0\nPLOAD4,1,1,5.",
       {"error: in.bdf:8: CTRIA3 1: PID \"7\" names PSHELL 7 at in.bdf:9, which is left out; card "
        "left out",
        "error: in.bdf:10: PLOAD4 1: EID \"1\" names CTRIA3 1 at in.bdf:8, which is left out; card "
        "left out",
        "error: in.bdf:3: LOAD 1: a subcase selects it, but PLOAD4 1 at in.bdf:10 is left out; the "
        "subcase runs without it",
        "error: PSHELL 7: it gives neither MID1 nor MID2, so it has no material; card left out"}},
      // Points given alike are one point in any system, a curved one too.
      {"CORD2R,2,,0.,0.,0.,0.,0.,1.\n,1.\nCORD2C,1,2,0.,0.,0.,0.,0.,0.\n,1.\nGRID,4,1,1.\n"
       "CELAS2,1,1.,4,1,1,1",
       {"error: in.bdf:12: GRID 4: CP \"1\" names CORD2C 1 at in.bdf:10, which is left out; card "
        "left out",
        "error: in.bdf:13: CELAS2 1: G1 \"4\" names GRID 4 at in.bdf:12, which is left out; card "
        "left out",
        "error: in.bdf:3: LOAD 1: a subcase selects it, but the deck has no card of it; the "
        "subcase runs without it",
        "error 28: CORD2C 1: its points or vectors coincide or lie on one line, so they give no "
        "axes; card left out"}},
      // So are points on the axis of a cylindrical system, and on one line of a rectangular one.
      {"CORD2C,2,,0.,0.,0.,0.,0.,1.\n,1.\nCORD2S,1,2,0.,0.,3.,0.,0.,0.\n,0.,90.,1.\nGRID,4,1,1.\n"
       "CELAS2,1,1.,4,1,1,1",
       {"error: in.bdf:12: GRID 4: CP \"1\" names CORD2S 1 at in.bdf:10, which is left out; card "
        "left out",
        "error: in.bdf:13: CELAS2 1: G1 \"4\" names GRID 4 at in.bdf:12, which is left out; card "
        "left out",
        "error: in.bdf:3: LOAD 1: a subcase selects it, but the deck has no card of it; the "
        "subcase runs without it",
        "error 28: CORD2S 1: its points or vectors coincide or lie on one line, so they give no "
        "axes; card left out"}},
      {"CORD2R,2,,1.,2.,3.,1.,2.,4.\n,2.,2.,3.\nCORD2R,1,2,0.,0.,0.,1.,1.,1.\n,2.,2.,2.\n"
       "GRID,4,1,1.\nCELAS2,1,1.,4,1,1,1",
       {"error: in.bdf:12: GRID 4: CP \"1\" names CORD2R 1 at in.bdf:10, which is left out; card "
        "left out",
        "error: in.bdf:13: CELAS2 1: G1 \"4\" names GRID 4 at in.bdf:12, which is left out; card "
        "left out",
        "error: in.bdf:3: LOAD 1: a subcase selects it, but the deck has no card of it; the "
        "subcase runs without it",
        "error 28: CORD2R 1: its points or vectors coincide or lie on one line, so they give no "
        "axes; card left out"}},
      {"MAT4,1,50.\nMATT4,1,5\nTABLEM3,5,0.,1.\n,0.,1.,1.,1.,ENDT\nFORCE,1,2,,1.,1.",
       {"error: in.bdf:9: MATT4 1: K \"5\" names TABLEM3 5 at in.bdf:10, which is left out; card "
        "left out",
        "warning 26: TABLEM3 5: card not translated"}},
  };
  for (const auto& [bulk, said] : cases) {
    SCOPED_TRACE(bulk);
    Reset();
    Translate("SOL 101\nCEND\nLOAD = 1\nBEGIN BULK\nGRID,1\nGRID,2,,1.\nGRID,3,,0.,1.\n" + bulk);
    // The comparison is exact in number and order, so a card reported twice or a needless
    // follow-up message fails the case.
    EXPECT_THAT(Messages(), ElementsAreArray(said));
    // The same kinds are looked for after every case, whether or not its deck holds them, so that
    // one list of checks serves the whole table.
    EXPECT_THAT(Cards("CBEAM"), IsEmpty());
    EXPECT_THAT(Cards("CTETRA"), IsEmpty());
    EXPECT_THAT(Cards("PLOAD4"), IsEmpty());
    EXPECT_THAT(Cards("CELAS1"), IsEmpty());
    EXPECT_THAT(Cards("CTRIA3"), IsEmpty());
    EXPECT_THAT(Cards("MATT4"), IsEmpty());
  }
}

// Data beyond the fields that a card has cannot be kept, and the reader must say so instead of
// dropping it in silence. The deck as a whole is still accepted.
TEST_F(Drivers, WhatACardGivesBehindItsLastFieldIsNamed) {
  for (const std::string card :
       {"MAT8,1,1.,1.,.3", "MAT4,1,1.", "MATT1,1,2", "MATT4,1,2", "RBAR,1,1,2,123456",
        "RBAR1,1,1,2", "PWELD,1,1,1.", "PARAM,POST,-1"}) {
    Reset();
    const std::string table = "\nTABLEM1,2\n,0.,1.,ENDT";
    // Some cards need others beside them: MATT1 and MATT4 get the material of their id and table
    // 2, which they name, and PWELD gets a material. The rest stand alone with the two grids.
    const std::string beside = card.starts_with("MATT1")   ? "MAT1,1,1.,,.3" + table
                               : card.starts_with("MATT4") ? "MAT4,1,1." + table
                               : card.starts_with("PWELD") ? "MAT1,1,1.,,.3"
                                                           : "";
    // Three blank continuation lines and a value on the fourth put 7.7 behind the last field of
    // these cards. The value is needed, since blank lines alone give nothing that could be left
    // out.
    ASSERT_TRUE(Read("GRID,1\nGRID,2,,1.\n" + beside + "\n" + card +
                     "\n,,,,,,,,,\n,,,,,,,,,\n,,,,,,,,,\n,,,,7.7"));
    EXPECT_THAT(Messages(), Contains(HasSubstr("what it gives behind its last field is left out")))
        << card;
  }
}

// A solver refuses a word that the field does not take; each is read as the translator always read
// it, and now says so.
TEST_F(Drivers, AWordThatAFieldDoesNotTakeIsNamedWithWhatItIsReadAs) {
  const std::string bar = "CBAR,4,5,1,2,0.,1.,0.\nPBAR,5,1,1.,1.,1.,1.\nMAT1,1,1.,,.3";
  // Each case pairs cards with part of the message expected. The word used instead is the field's
  // fixed fallback or comes from the start of the word given, and it need not be the closest one:
  // LIN on FREQ3 is read as LOG, not LINEAR, and Y on PCOMP as NO. A change to these readings
  // would alter the results of decks that are accepted today.
  const std::pair<std::string, std::string> cases[] = {
      {"EIGR,3,LAN,,,,4\n,AREA4",
       "EIGR 3: its NORM \"AREA4\" is none of MASS, MAX and POINT; "
       "it is read as MAX"},
      {"EIGRL,3,,,4,,,,MASSES", "EIGRL 3: its NORM \"MASSES\" is none of MASS, MAX and POINT"},
      {"TLOAD1,3,4,,LINE,5\nFORCE,4,2,,1.,1.\nTABLED1,5\n,0.,1.,1.,1.,ENDT",
       "TLOAD1 3: its TYPE \"LINE\" is none of LOAD, DISP, VELO, ACCE, 0, 1, 2 and 3; it is read "
       "as LOAD"},
      {"RLOAD1,3,4,,,5,,DISPLACE\nFORCE,4,2,,1.,1.\nTABLED1,5\n,0.,1.,1.,1.,ENDT",
       "RLOAD1 3: its TYPE \"DISPLACE\" is none of LOAD, DISP, VELO, ACCE, 0, 1, 2 and 3; it is "
       "read as DISP"},
      {"MATS1,1,,POINT,,,,2.1+8\nMAT1,1,1.,,.3",
       "MATS1 1: its TYPE \"POINT\" is none of NLELAST, PLASTIC and PLSTRN; it is read as PLASTIC"},
      {"FREQ3,3,1.,10.,LIN",
       "FREQ3 3: its TYPE \"LIN\" is none of LINEAR and LOG; it is read as LOG"},
      {"PLOAD4,3,4,1.,,,,,,,,,,SURFACE\nCQUAD4,4,5,1,2,3,6\nGRID,3,,1.,1.\nGRID,6,,0.,1.\n"
       "PSHELL,5,1,.1\nMAT1,1,1.,,.3",
       "PLOAD4 3: its SORL \"SURFACE\" is none of SURF and LINE; it is read as SURF"},
      {"PLOAD1,3,4,FXQ,FRACTION,0.,1.,1.,1.\nCBAR,4,5,1,2,0.,1.,0.\nPBAR,5,1,1.,1.,1.,1.\nMAT1,1,1."
       ",,.3",
       "PLOAD1 3: its TYPE \"FXQ\" is none of FX, FY, FZ, FXE, FYE, FZE, MX, MY, MZ, MXE, MYE and "
       "MZE; it is read as FX"},
      {"PLOAD1,3,4,FX,FRACTION,0.,1.,1.,1.\nCBAR,4,5,1,2,0.,1.,0.\nPBAR,5,1,1.,1.,1.,1.\nMAT1,1,1.,"
       ",.3",
       "PLOAD1 3: its SCALE \"FRACTION\" is none of LE, FR, LEPR and FRPR; it is read as FR"},
      {"PCOMP,3\n,1,.1,0.,Y\nMAT1,1,1.,,.3",
       "PCOMP 3: its SOUT \"Y\" is none of YES and NO; it is read as NO"},
  };
  for (const auto& [cards, message] : cases) {
    Reset();
    ASSERT_TRUE(Read("GRID,1\nGRID,2,,1.\n" + cards));
    // Only part of the text is matched, so severity, position and further messages about the small
    // decks are left open.
    EXPECT_THAT(Messages(), Contains(HasSubstr(message))) << cards;
  }
}

TEST_F(Drivers, NoMessageCarriesAControlCharacter) {
  // The decks put control characters into an include path, a case control entry and the SOL value,
  // which reach messages by different ways. They use escape, bell and the control character 9B in
  // its two-byte UTF-8 form.
  for (const std::string deck :
       {"INCLUDE 'a\x1b[2Jb'", "SOL 101\nCEND\n\x1b[2J\xc2\x9b=1\nBEGIN BULK",
        "SOL \a\nCEND\nBEGIN BULK"}) {
    Reset();
    // Whether the deck is accepted does not matter here, so the result is ignored and only the
    // messages are checked.
    Read(deck);
    // A question mark must show up in place of what was taken out, so the reader of the message
    // can see that something stood there.
    EXPECT_THAT(Messages(), Contains(HasSubstr("?"))) << deck;
    EXPECT_THAT(Messages(), Not(Contains(testing::ContainsRegex("\x1b|\a|\x9b"))));
  }
}

// A value that fits no field costs one card, but an object whose type is unknown stops the export
// altogether, and before the output file is touched.
TEST_F(Drivers, AnObjectOfUnknownTypeStopsTheExportBeforeTheFileIsOpened) {
  ASSERT_TRUE(Read("CTETRA,1,1,1,2,3,4\nGRID,2\nGRID,3" + kTetra));
  Add<QxVmkDataCoordinateSystemMatrix>("Toroidal", 5);
  EXPECT_FALSE(Write());
  // Nothing was written earlier in this test, so a file at this path could only come from the
  // export that was refused.
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bdf"));
  EXPECT_THAT(Messages(), ElementsAre("error: coordinate system 5: its type is unknown"));
  // The refused export must also leave the corner order of the element as the model holds it.
  EXPECT_THAT(ToVector(Elements(ElementType::Tetra4).GetValueGroup()), ElementsAre(2, 3, 4, 1));

  // Without this the coordinate system of unknown type would still be there and be reported as
  // well.
  Reset();
  // The cast makes a region type that the export does not know, as a host could pass it in. It
  // must be refused by name and id, like the coordinate system.
  Add<QxVmkDataRegion>("default", 6).SetRegionType(static_cast<RegionType>(3));
  EXPECT_FALSE(Write());
  EXPECT_THAT(Messages(), ElementsAre("error: region 6: its type is unknown"));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
