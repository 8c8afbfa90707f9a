/*
 * Checks what the analytics layer stores, logs and forwards. The first test sends events through
 * the manager under a set clock, while the others call a channel directly and look at the
 * publisher's notices or the log.
 */
#include "engine/platform/store/KeyValueStore.h"
#include "engine/platform/system/Product.h"
#include "game/ads/analysis/AnalysicVortiq.h"
#include "game/ads/analysis/AnalysisDesign.h"
#include "game/ads/analysis/AnalysisManager.h"
#include "game/ads/analysis/AnalysisUtil.h"
#include "game/ads/startup/AnalyticsSdkInit.h"
#include "tests/game/ads/AdsTest.h"

namespace Tavo::Analysis {

namespace {

using testing::ElementsAre;
using testing::Pair;
using Analytics = Testing::AdsTest;

TEST_F(Analytics, TheFirstEventStoresTheLaunchDateEightHoursAhead) {
    WallTime = DateTime(2030, 12, 31, 20, 30, 5);
    AnalysisManager::Instance()->Event("Unlock");
    WallTime = WallTime.AddHours(48);
    AnalysisManager::Instance()->Event("Buy");

    // 20:30:05 on 31 December plus eight hours is 04:30:05 on 1 January. The second event, 48
    // hours later, leaves this stored date alone.
    EXPECT_EQ(KeyValueStore::GetString("FirstLaunchTime"), "20310101");
    EXPECT_EQ(KeyValueStore::GetString("FirstLaunchVersion"), Product::Version());
    EXPECT_EQ(AnalysisManager::EventTime(), "20310103-043005");
    // Joins the shifted launch date to the current time without the shift, hence 20:30:05 on 2
    // January.
    EXPECT_THAT(AnalysisManager::AnalysisUserID(), testing::EndsWith("_20310101+20310102-203005"));
    EXPECT_THAT(LogLines, ElementsAre(testing::EndsWith("\tAnalysis Init."), testing::EndsWith("\tAnalysis not use.")));
}

TEST_F(Analytics, ThePublisherHearsOfLevelsByNumber) {
    using enum Game::LevelNotice;
    const auto& publisher = UseScriptedPublisher();
    AnalysicVortiq channel;
    channel.LevelStart("1");
    channel.LevelFailed("two");
    channel.LevelCompleted("5000000000");
    // "two" is no number, so it yields an error and no notice. 5000000000 does not fit in 32 bits,
    // so levels must stay 64-bit throughout.
    EXPECT_THAT(publisher.Notices, ElementsAre(Pair(Started, 1), Pair(Completed, 5000000000)));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Analytics, ADesignEventIsLoggedWithItsFieldsAndSentByName) {
    Spawn<Game::AnalyticsSdkInit>();
    AnalysisDesign channel;
    channel.MissionCompleted("unsent");
    // The fifth entry has no partner: it is reported and dropped, while the null buyer stays as an
    // empty text. That report comes first in the log because the argument is built before Event
    // runs.
    channel.Event("Sell", AnalysisUtil::ParamToDic({"Crop", "Oats", "Buyer", Value(), "odd"}));
    EXPECT_THAT(LogLines, ElementsAre("<color=red>[Analysis]</color>\tParam should be pair!",
                                      "<color=green>[Analysis]</color>\tEvent :Sell + Crop : Oats + Buyer : ",
                                      "[Analytics]\tSell"));
}

}  // namespace

}  // namespace Tavo::Analysis
