// Slots, the rocker pivot, the position solver and the read-outs.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "kinematics/linkage_model.h"
#include "kinematics/number_text.h"
#include "run/design_run.h"
#include "tests/default_design.h"

namespace fourbar {
namespace {

using testing::DesignWith;
using testing::PlacedModel;

std::string Script(const std::optional<double>& slot) { return ScriptDoubleText(slot.value()).value_or("empty"); }

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST(SlotOfTest, NearestWholeDegreeHalvesToEven) {
  struct Case {
    double theta;
    std::optional<int> expected;
  };
  const std::vector<Case> cases = {
      {-0.5000000000000001, std::nullopt},
      {-0.5, 0},
      {-0.3, 0},
      {0, 0},
      {0.49999999999999994, 0},
      {0.5, 0},
      {0.5000000000000001, 1},
      {1.5, 2},
      {2.5, 2},
      {7.5, 8},
      {12.5, 12},
      {59.7, 60},
      {359.5, 360},
      {360, 360},
      {419.5, 420},
      {420.5, 420},
      {420.50000000000006, std::nullopt},
      {-1, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {-std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "theta " << c.theta);
    EXPECT_EQ(SlotOf(c.theta), c.expected);
  }
}

TEST(SlotOfTest, HalvesDoNotDependOnTheRoundingMode) {
  struct Case {
    double theta;
    int expected;
  };
  const std::vector<Case> halves = {{-0.5, 0}, {0.5, 0},   {1.5, 2},     {2.5, 2},
                                    {7.5, 8},  {12.5, 12}, {419.5, 420}, {420.5, 420}};
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const Case& c : halves) {
      const std::optional<int> slot = SlotOf(c.theta);
      std::fesetround(FE_TONEAREST);
      SCOPED_TRACE(::testing::Message() << "mode " << mode << " theta " << c.theta);
      EXPECT_EQ(slot, c.expected);
      std::fesetround(mode);
    }
    std::fesetround(FE_TONEAREST);
  }
}

TEST(SolvePoseTest, SweepStepsWriteTheirSlots) {
  struct Case {
    double step;
    std::vector<int> written;  // among the slots 0..20
  };
  const std::vector<Case> cases = {
      {5, {0, 5, 10, 15, 20}},
      {2.5, {0, 2, 5, 8, 10, 12, 15, 18, 20}},
      {0.5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step);
    LinkageModel model = PlacedModel();
    for (int k = 0; k * c.step <= 360; ++k) model.SolvePose(k * c.step);
    std::vector<int> written;
    for (int slot = 0; slot <= 20; ++slot) {
      if (model.Tables.CrankX[slot]) written.push_back(slot);
    }
    EXPECT_EQ(written, c.written);
    EXPECT_TRUE(model.Tables.TraceY[360].has_value());
    EXPECT_FALSE(model.Tables.TraceY[361].has_value());
  }
}

TEST(SolvePoseTest, RockerPivotOfTheDefaults) {
  const LinkageModel model = PlacedModel();
  EXPECT_NEAR(*model.PivotX, 444.8889, 5e-5);
  EXPECT_NEAR(*model.PivotY, 238.8229, 5e-5);
  EXPECT_EQ(Script(model.PivotX), "444.888874116736");
  EXPECT_EQ(Script(model.PivotY), "238.822856118331");
}

TEST(SolvePoseTest, WorkedPosesOfTheDefaults) {
  struct Case {
    double theta;
    double p1x, p1y, p2x, p2y, p3x, p3y;
  };
  const std::vector<Case> cases = {
      {0, 401.4222, 227.1760, 518.1068, 419.5551, 402.7188, 287.1620},
      {60, 327.1760, 301.4222, 518.8576, 419.2491, 355.7327, 354.1907},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "theta " << c.theta);
    LinkageModel model = PlacedModel();
    model.SolvePose(c.theta);
    const int i = static_cast<int>(c.theta);
    const SampleTables& t = model.Tables;
    EXPECT_NEAR(*t.CrankX[i], c.p1x, 5e-5);
    EXPECT_NEAR(*t.CrankY[i], c.p1y, 5e-5);
    EXPECT_NEAR(*t.JointX[i], c.p2x, 5e-5);
    EXPECT_NEAR(*t.JointY[i], c.p2y, 5e-5);
    EXPECT_NEAR(*t.TraceX[i], c.p3x, 5e-5);
    EXPECT_NEAR(*t.TraceY[i], c.p3y, 5e-5);
    // The linkage closes: the coupler and rocker have their lengths, and E its
    // angle. Where P1 lies left of O4 the diagonal is turned by the program's
    // Pi rather than a true half turn, which leaves the coupler about 2e-6 long.
    EXPECT_NEAR(Distance(*t.CrankX[i], *t.CrankY[i], *t.JointX[i], *t.JointY[i]), 225, 1e-5);
    EXPECT_NEAR(Distance(*model.PivotX, *model.PivotY, *t.JointX[i], *t.JointY[i]), 195, 1e-9);
    EXPECT_NEAR(Distance(*t.CrankX[i], *t.CrankY[i], *t.TraceX[i], *t.TraceY[i]), 60, 1e-9);
    EXPECT_NEAR(std::atan2(*t.TraceY[i] - *t.CrankY[i], *t.TraceX[i] - *t.CrankX[i]) -
                    std::atan2(*t.JointY[i] - *t.CrankY[i], *t.JointX[i] - *t.CrankX[i]),
                30 / DegPerRad, 1e-7);
  }
}

TEST(SolvePoseTest, ScriptTextsOfTheDefaults) {
  struct Case {
    int theta;
    std::string p1x, p1y, p2x, p2y, p3x, p3y;
  };
  const std::vector<Case> cases = {
      {0, "401.422211881715", "227.175999282832", "518.10678012855", "419.555084122208", "402.718813107864",
       "287.161987857334"},
      {5, "398.667725396356", "235.912114461686", "547.547420080214", "404.612551035309", "410.556625624671",
       "294.722437121583"},
      {60, "327.176002000429", "301.422211153537", "518.857576495442", "419.24910439837", "355.732711470285",
       "354.190708803691"},
      // 360 degrees is 2 * Pi with the program's Pi, which is not quite a full turn.
      {360, "401.422214794427", "227.175988412441", "518.106734929993", "419.555102432957", "402.718801018935",
       "287.161977311203"},
  };
  LinkageModel model = PlacedModel();
  for (const Case& c : cases) model.SolvePose(c.theta);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "theta " << c.theta);
    const SampleTables& t = model.Tables;
    EXPECT_EQ(Script(t.CrankX[c.theta]), c.p1x);
    EXPECT_EQ(Script(t.CrankY[c.theta]), c.p1y);
    EXPECT_EQ(Script(t.JointX[c.theta]), c.p2x);
    EXPECT_EQ(Script(t.JointY[c.theta]), c.p2y);
    EXPECT_EQ(Script(t.TraceX[c.theta]), c.p3x);
    EXPECT_EQ(Script(t.TraceY[c.theta]), c.p3y);
  }
}

TEST(SolvePoseTest, CouplerAngleStaysInItsRange) {
  LinkageModel model = PlacedModel();
  for (int theta = 0; theta <= 360; ++theta) {
    model.SolvePose(theta);
    SCOPED_TRACE(::testing::Message() << "theta " << theta);
    EXPECT_GT(*model.Tables.CouplerAngle[theta], -Pi / 2);
    EXPECT_LE(*model.Tables.CouplerAngle[theta], 3 * Pi / 2);
  }
}

TEST(SolvePoseTest, LinkageThatCannotCloseStillGetsAPose) {
  // Passes the design check, yet at theta 0 the diagonal (50) is shorter than |B - C|.
  LinkageModel model = PlacedModel(DesignWith({{"D", "100"}, {"A", "50"}, {"B", "100"}, {"C", "200"}}));
  model.SolvePose(0);
  model.SolvePose(180);
  const SampleTables& t = model.Tables;
  EXPECT_NEAR(Distance(*t.CrankX[0], *t.CrankY[0], *t.JointX[0], *t.JointY[0]), 173.76, 0.005);
  EXPECT_NEAR(Distance(*t.CrankX[180], *t.CrankY[180], *t.JointX[180], *t.JointY[180]), 100, 1e-4);
}

TEST(SolvePoseTest, HalfPerimeterEqualToTheCouplerIsNudged) {
  // D 135 at theta 0: the diagonal is 30, so s would equal B exactly.
  LinkageModel model = PlacedModel(DesignWith({{"D", "135"}}));
  model.SolvePose(0);
  const SampleTables& t = model.Tables;
  ASSERT_TRUE(std::isfinite(*t.RockerAngle[0]));
  // psi is the angle at O4 between the diagonal O4->P1 and the rocker O4->P2.
  const double toCrank = std::atan2(*t.CrankY[0] - *model.PivotY, *t.CrankX[0] - *model.PivotX);
  const double psi = std::remainder(toCrank - *t.RockerAngle[0], 2 * std::numbers::pi);
  EXPECT_NEAR(psi, 3.13767, 5e-6);
}

TEST(SolvePoseTest, CrankPinAboveTheRockerPivotIsNudged) {
  LinkageModel model =
      PlacedModel(DesignWith({{"D", "100"}, {"A", "100"}, {"B", "200"}, {"C", "200"}, {"delta", "0"}}));
  model.SolvePose(0);
  const SampleTables& t = model.Tables;
  EXPECT_EQ(Script(t.CrankX[0]), "400.0001");
  EXPECT_EQ(*t.CrankX[0], *model.PivotX + 0.0001);
  EXPECT_EQ(*t.CrankY[0], 200);
  // The rocker points straight down.
  EXPECT_NEAR(*t.RockerAngle[0], -Pi / 2, 1e-6);
  EXPECT_NEAR(*t.JointY[0], 0, 1e-4);
}

TEST(SolvePoseTest, EmptyRockerPivotReadsAsZero) {
  LinkageModel unplaced = PlacedModel();
  unplaced.PivotX.reset();
  unplaced.PivotY.reset();
  LinkageModel atOrigin = PlacedModel();
  atOrigin.PivotX = 0.0;
  atOrigin.PivotY = 0.0;
  unplaced.SolvePose(30);
  atOrigin.SolvePose(30);
  EXPECT_EQ(unplaced.Tables.JointX[30], atOrigin.Tables.JointX[30]);
  EXPECT_EQ(unplaced.Tables.TraceY[30], atOrigin.Tables.TraceY[30]);
}

TEST(SolvePoseTest, AngleWithoutSlotWritesNothing) {
  LinkageModel model = PlacedModel();
  for (double theta : {-0.6, 420.6, 1000.0, std::numeric_limits<double>::quiet_NaN()}) model.SolvePose(theta);
  for (int slot = 0; slot < TableSlots; ++slot) {
    EXPECT_FALSE(model.Tables.CrankX[slot].has_value()) << "slot " << slot;
  }
  const ReadoutTexts texts = model.ComputeReadouts(421);
  EXPECT_EQ(texts.X, "");
  EXPECT_EQ(texts.Y, "");
  EXPECT_EQ(texts.Beta, "");
}

TEST(SolvePoseTest, LaterRunOverwritesOnlyItsSlots) {
  LinkageModel model = PlacedModel();
  model.SolvePose(0);
  model.SolvePose(5);
  const std::optional<double> firstAtFive = model.Tables.TraceX[5];
  model.BaseX = BaseCoordinate::Single(250.5f);
  model.PlaceRockerPivot();
  model.SolvePose(0);
  EXPECT_EQ(model.Tables.TraceX[5], firstAtFive);
  EXPECT_NEAR(*model.Tables.CrankX[0], 401.4222 - 49.5, 5e-5);
}

TEST(ComputeReadoutsTest, WorkedReadouts) {
  struct Case {
    double solveAt, readAt;
    std::string x, y, beta;
  };
  const std::vector<Case> cases = {
      {60, 60, "55.73", "154.19", "52.7"},
      {60, 60.4, "55.73", "154.19", "52.7"},  // the read-outs come from the slot
      {90, 90, "-2.74", "156.22", "72.04"},   // floor takes -2.7387 away from zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "theta " << c.readAt);
    LinkageModel model = PlacedModel();
    model.SolvePose(c.solveAt);
    const ReadoutTexts texts = model.ComputeReadouts(c.readAt);
    EXPECT_EQ(texts.X, c.x);
    EXPECT_EQ(texts.Y, c.y);
    EXPECT_EQ(texts.Beta, c.beta);
  }
}

// Turning the whole linkage by delta leaves the rocker's angle to D as it
// is: beta lies in 0..180 for every delta. A value too large to show says so.
TEST(ComputeReadoutsTest, BetaForAnyDeltaAndValuesTooLargeToShow) {
  struct Case {
    Design inputs;
    std::string x, y, beta;
  };
  const std::vector<Case> cases = {
      {DesignWith({{"delta", "15"}}), "55.73", "154.19", "52.7"},
      {DesignWith({{"delta", "300"}}), "163.36", "-13.93", "52.7"},
      {DesignWith({{"delta", "400"}}), "-14.66", "163.29", "52.7"},
      {DesignWith({{"delta", "720"}}), "93.74", "134.51", "52.7"},
      {DesignWith({{"delta", "-345"}}), "55.73", "154.19", "52.7"},
      {DesignWith({{"delta", "-90"}}), "134.51", "-93.75", "52.7"},
      {DesignWith({{"delta", "180"}}), "-93.75", "-134.52", "52.7"},
      // Taken modulo 360 (0 here): the crank's turning is not lost in it.
      {DesignWith({{"delta", "1E300"}}), "93.74", "134.51", "52.7"},
      {DesignWith({{"E", "1E308"}}), ReadoutTooLargeText, ReadoutTooLargeText, "52.7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delta " << c.inputs.Delta << ", E " << c.inputs.E);
    LinkageModel model = PlacedModel(c.inputs);
    model.SolvePose(60);
    const ReadoutTexts texts = model.ComputeReadouts(60);
    EXPECT_EQ(texts.X, c.x);
    EXPECT_EQ(texts.Y, c.y);
    EXPECT_EQ(texts.Beta, c.beta);
  }
}

TEST(ComputeReadoutsTest, EmptySlotReadsAsZero) {
  const LinkageModel model = PlacedModel();
  const ReadoutTexts texts = model.ComputeReadouts(400);
  EXPECT_EQ(texts.X, "-300");
  EXPECT_EQ(texts.Y, "-200");
  EXPECT_EQ(texts.Beta, "13.22");
}

TEST(DegenerateLinkageTest, AllLengthsZero) {
  LinkageModel model = PlacedModel(DesignWith({{"D", "0"}, {"A", "0"}, {"B", "0"}, {"C", "0"}, {"E", "0"}}));
  model.SolvePose(0);
  const SampleTables& t = model.Tables;
  EXPECT_EQ(*t.CrankX[0], 300 + 0.0001);
  EXPECT_EQ(*t.CrankY[0], 200);
  EXPECT_EQ(*t.TraceX[0], 300 + 0.0001);
  EXPECT_EQ(*t.TraceY[0], 200);
  EXPECT_EQ(*t.JointX[0], 300);
  EXPECT_EQ(*t.JointY[0], 200);
  const ReadoutTexts texts = model.ComputeReadouts(0);
  EXPECT_EQ(texts.X, "0");
  EXPECT_EQ(texts.Y, "0");
  // A rocker of length zero has no direction: taken as 0, beta is -15 lifted by 180.
  EXPECT_EQ(texts.Beta, "165");
}

TEST(DegenerateLinkageTest, SweepsStayFinite) {
  struct Case {
    std::string name;
    Design inputs;
  };
  const std::vector<Case> cases = {
      {"defaults", Design{}},
      {"rocker of length zero", DesignWith({{"C", "0"}})},
      {"all zero", DesignWith({{"D", "0"}, {"A", "0"}, {"B", "0"}, {"C", "0"}, {"E", "0"}})},
      {"parallelogram", DesignWith({{"D", "200"}, {"A", "100"}, {"B", "200"}, {"C", "100"}})},
      {"crank pin above the pivot",
       DesignWith({{"D", "100"}, {"A", "100"}, {"B", "200"}, {"C", "200"}, {"delta", "0"}})},
      {"cannot close", DesignWith({{"D", "100"}, {"A", "50"}, {"B", "100"}, {"C", "200"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkageModel model = PlacedModel(c.inputs);
    for (int theta = 0; theta <= 360; theta += 5) {
      model.SolvePose(theta);
      SCOPED_TRACE(::testing::Message() << "theta " << theta);
      const SampleTables& t = model.Tables;
      for (const SlotTable* table :
           {&t.CrankX, &t.CrankY, &t.JointX, &t.JointY, &t.TraceX, &t.TraceY, &t.RockerAngle, &t.CouplerAngle}) {
        EXPECT_TRUE(std::isfinite(table->ValueAt(theta)));
      }
      const ReadoutTexts texts = model.ComputeReadouts(theta);
      EXPECT_FALSE(texts.X.empty());
      EXPECT_FALSE(texts.Y.empty());
      EXPECT_FALSE(texts.Beta.empty());
    }
  }
}

// A sweep keeps the store of the rows of the sweep before it when that
// store fits it with no more than twice the room it needs, emptied; else it
// gets a store of the room it needs, so that a coarse sweep after a fine one
// does not hold the fine one's memory.
TEST(BeginSweepTest, KeepsTheRowStoreOfALikeSweepOnly) {
  const struct Case {
    double before, step;
    bool sameStore;
    std::size_t room;
  } cases[] = {
      {0.01, 0.01, true, 36001}, {5, 5, true, 74},     {4, 5, true, 92}, {5, 4, false, 92},
      {5, 2.5, false, 146},      {0.01, 5, false, 74}, {5, 0, false, 0}, {0.005, 0.01, true, 36001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.before << " then " << c.step);
    LinkageModel model = PlacedModel();
    model.Params.StepT = c.before;
    model.BeginSweep();
    for (double theta = 0; SweepGoesOn(theta, c.before); theta += c.before) model.SolveSweepPose(theta);
    const SweepRow* store = model.Swept.Rows.data();
    model.Params.StepT = c.step;
    model.BeginSweep();
    EXPECT_TRUE(model.Swept.Rows.empty());
    // A fresh store may lie where the old one was: its room tells them apart.
    if (c.sameStore) {
      EXPECT_EQ(model.Swept.Rows.data(), store);
    }
    EXPECT_EQ(model.Swept.Rows.capacity(), c.room);
  }
}

// The window's Start runs its design without keeping the sweep's rows (its
// own model keeps them): everything else it computes is what a run that
// keeps them computes, to the last bit of every slot.
TEST(RunDesignTest, ARunThatDropsItsRowsComputesTheSameAsOneThatKeepsThem) {
  const auto bits = [](const std::optional<double>& slot) {
    return slot ? std::optional(std::bit_cast<std::uint64_t>(*slot)) : std::nullopt;
  };
  const struct Case {
    const char* what;
    Design design;
    std::size_t rowsKept;
  } cases[] = {
      {"defaults", Design{}, 73},
      {"the finest step", DesignWith({{"step", "0.01"}}), 36001},
      {"a step that does not divide 360, the set angle not reached", DesignWith({{"step", "7"}, {"theta", "61"}}), 52},
      {"a set angle past the tables", DesignWith({{"theta", "421"}}), 73},
      {"a design that fails its check", DesignWith({{"A", "400"}}), 0},
      {"a step of 0", DesignWith({{"step", "0"}}), 0},
      {"lengths too large to draw", DesignWith({{"D", "1e300"}, {"A", "1e299"}, {"B", "2e300"}, {"C", "2e300"}}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult kept = RunDesign(c.design);
    const auto [x, y] = BasePivotOf(c.design);
    const RunResult dropped = RunDesign(c.design, x, y, SweepRows::Dropped);
    EXPECT_EQ(kept.Model.Swept.Rows.size(), c.rowsKept);
    EXPECT_TRUE(dropped.Model.Swept.Rows.empty());
    EXPECT_EQ(dropped.Model.Swept.Rows.capacity(), 0u);
    EXPECT_EQ(dropped.Refused, kept.Refused);
    EXPECT_EQ(dropped.Swept, kept.Swept);
    EXPECT_EQ(dropped.Readouts.X, kept.Readouts.X);
    EXPECT_EQ(dropped.Readouts.Y, kept.Readouts.Y);
    EXPECT_EQ(dropped.Readouts.Beta, kept.Readouts.Beta);
    const SampleTables &a = kept.Model.Tables, &b = dropped.Model.Tables;
    const std::pair<const SlotTable*, const SlotTable*> tables[] = {
        {&a.CrankX, &b.CrankX},           {&a.CrankY, &b.CrankY},
        {&a.JointX, &b.JointX},           {&a.JointY, &b.JointY},
        {&a.TraceX, &b.TraceX},           {&a.TraceY, &b.TraceY},
        {&a.RockerAngle, &b.RockerAngle}, {&a.CouplerAngle, &b.CouplerAngle}};
    for (const auto& [keptTable, droppedTable] : tables) {
      for (int slot = 0; slot < TableSlots; ++slot) {
        ASSERT_EQ(bits((*droppedTable)[slot]), bits((*keptTable)[slot])) << slot;
      }
    }
  }
}

TEST(DegenerateLinkageTest, HugeLengthsGiveNoNanText) {
  LinkageModel model =
      PlacedModel(DesignWith({{"D", "1E308"}, {"A", "1E308"}, {"B", "1E308"}, {"C", "1E308"}, {"E", "1E308"}}));
  for (int theta = 0; theta <= 360; theta += 5) {
    model.SolvePose(theta);
    const ReadoutTexts texts = model.ComputeReadouts(theta);
    for (const std::string& text : {texts.X, texts.Y, texts.Beta}) {
      SCOPED_TRACE(::testing::Message() << "theta " << theta << " text \"" << text << "\"");
      EXPECT_EQ(text.find("nan"), std::string::npos);
      EXPECT_EQ(text.find("inf"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace fourbar
