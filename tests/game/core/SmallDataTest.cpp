/*
 * Checks range maps, float comparison and a transform snapshot parked on a transform under a name,
 * a test in which each step builds on the one before.
 */
#include "game/core/app/Conditions.h"
#include "game/core/data/ObjectParam.h"
#include "game/core/data/RangeMap.h"
#include "game/core/data/TransformData.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Game {
namespace {

using SmallDataTest = Testing::EngineTest;

TEST_F(SmallDataTest, RangeMapStaysInsideItsDestination) {
    RangeMapFloat map;
    map.SrcTo = 10;
    map.DstFrom = 2;
    map.DstTo = 4;
    // The source starts at 0, so 5 lies halfway to 10 and gives 2 + 0.5 * 2 = 3, while inputs
    // beyond either end stop at 2 or 4.
    for (const auto& [from, to] : {std::pair{5.0f, 3.0f}, {-3, 2}, {20, 4}}) EXPECT_FLOAT_EQ(map.Lerp(from), to);
}

TEST_F(SmallDataTest, RangeMapClampsEachAxisOnItsOwn) {
    RangeMapVector3 map;
    map.SrcTo = 10;
    map.DstFrom = {0, -1, 2};
    map.DstTo = {1, 1, 4};
    EXPECT_EQ(map.ClampDst({-5, 0.5f, 9}), Vector3(0, 0.5f, 4));
    EXPECT_EQ(map.ClampDst({0.25f, -3, 3}), Vector3(0.25f, -1, 3));
    EXPECT_FLOAT_EQ(map.ClampSrc(12), 10);
    EXPECT_FLOAT_EQ(map.ClampSrc(-1), 0);
}

TEST_F(SmallDataTest, AParkedSnapshotIsTakenOnceAndRestoresTheLocalPlace) {
    const auto parent = SceneObject::Create()->GetTransform();
    const auto piece = SceneObject::Create("Piece", parent)->GetTransform();
    piece->SetLocalPosition({1, 0, 0});
    ObjectParam::SetParam(piece, "Home", TransformData(piece));
    // Asking for the wrong type throws but leaves the snapshot parked, which the next step relies
    // on.
    EXPECT_THROW(ObjectParam::GetParam<int>(piece, "Home"), InvalidCastError);

    const auto home = ObjectParam::GetAndRemoveParam<TransformData>(piece, "Home");
    EXPECT_FALSE(ObjectParam::GetParam<TransformData>(piece, "Home").Transform);
    // Only the world place changes here, so the world comparison (true) sees a difference and the
    // local one (false) does not.
    parent->SetPosition({0, 5, 0});
    EXPECT_TRUE(home.IsDifferent(true));
    EXPECT_FALSE(home.IsDifferent(false));
    piece->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(home.IsDifferent(false));
    // The local copy undoes the scale but keeps the parent's move, hence (0, 5, 0) + (1, 0, 0).
    home.CopyTo(piece, false);
    EXPECT_EQ(piece->Position(), Vector3(1, 5, 0));
    EXPECT_FALSE(home.IsDifferent(false));
}

TEST(ConditionCompare, EqualMeansCloserThanAMillionth) {
    EXPECT_TRUE(ConditionCompareUtil::Compare(0.3f, 0.3000005f, ConditionCompareType::Equal));
    EXPECT_FALSE(ConditionCompareUtil::Compare(0.3f, 0.30001f, ConditionCompareType::Equal));
}

}  // namespace
}  // namespace Tavo::Game
