#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Drivers = DeckTest;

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

TEST_F(Drivers, ABadDeckLeavesTheModelUntouched) {
  EXPECT_FALSE(Read("SOL 101\nCEND\nLOAD=1\nBEGIN BULK\nGRID,1\nGRID,2,,one"));
  EXPECT_THAT(All<QxVmkDataMeshNodeSet>(), IsEmpty());
  EXPECT_THAT(All<QxVmkDataSubCase>(), IsEmpty());
}

TEST_F(Drivers, APathMayHoldAnyBytes) {
  for (const std::string name : {"Flügel 'v2'.bdf", "Fl\xfcgel.bdf"}) {
    EXPECT_TRUE(plugin.Read(MakeFile(name, "GRID,1\n"), model));
    EXPECT_FALSE(plugin.Read(MakeFile(name, "GRID,x\n"), model));
    EXPECT_THAT(QxVmkTakeMessages(),
                Contains(testing::Field(&QxVmkMessage::text, HasSubstr(".bdf:1: GRID"))));
  }
}

TEST_F(Drivers, AValueThatFitsNoFieldCostsItsCardAndFailsTheWrite) {
  ASSERT_TRUE(Read("GRID,123456789\nGRID,2\nGRID,3\nCTETRA,1,1,1,2,3,4"));
  All<QxVmkDataMeshNodeSet>().at(0)->GetValueGroup().Set(3, std::nan(""));
  EXPECT_FALSE(Write());
  EXPECT_THAT(Cards("GRID"), ElementsAre("GRID,3,0,0.,0.,0.,0"));
  EXPECT_THAT(
      Messages(),
      ElementsAre("error: GRID 123456789: a value is too wide for its field; card not written",
                  "error: GRID 2: a value is infinite or not a number; card not written"));
  EXPECT_THAT(ToVector(Elements(ElementType::Tetra4).GetValueGroup()), ElementsAre(2, 3, 4, 1));
}

TEST_F(Drivers, AnObjectOfUnknownTypeStopsTheExportBeforeTheFileIsOpened) {
  ASSERT_TRUE(Read("CTETRA,1,1,1,2,3,4"));
  Add<QxVmkDataCoordinateSystemMatrix>("Toroidal", 5);
  EXPECT_FALSE(Write());
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bdf"));
  EXPECT_THAT(Messages(), ElementsAre("error: coordinate system 5: its type is unknown"));
  EXPECT_THAT(ToVector(Elements(ElementType::Tetra4).GetValueGroup()), ElementsAre(2, 3, 4, 1));

  Reset();
  Add<QxVmkDataRegion>("default", 6).SetRegionType(static_cast<RegionType>(3));
  EXPECT_FALSE(Write());
  EXPECT_THAT(Messages(), ElementsAre("error: region 6: its type is unknown"));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
