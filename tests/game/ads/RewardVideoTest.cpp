/*
 * Checks which outcome a rewarded video request tells its caller and how it changes the game's
 * speed, EntityBase::GlobalScale. The fixture's callbacks write into one list, which shows the
 * outcomes in order. Tests raise the scripted channel's events by hand, and the scale must be 0
 * while a video runs and 1 after it ends.
 */
#include "game/ads/SDKUtil.h"
#include "game/core/entity/EntityBase.h"
#include "tests/game/ads/AdsTest.h"
#include "tests/support/game/ScriptedAds.h"

namespace Tavo::Game {

namespace {

using testing::ElementsAre;

class RewardVideo : public Testing::AdsTest {
protected:
    void Ask(const std::string& key = "Coins") {
        SDKUtil::RewardVideo(key, Noting("success"), Noting("fail"), Noting("no ads"));
    }
    Action Noting(std::string line) {
        // Captures the line by value, since the action may run after Noting has returned.
        return [this, line] { Heard.push_back(line); };
    }

    std::vector<std::string> Heard;
};

TEST_F(RewardVideo, WithoutAChannelEveryRequestFailsAndIsLogged) {
    EntityBase::GlobalScale = 0.5f;
    // The second query runs only because the first is false, hence two errors below.
    EXPECT_FALSE(SDKUtil::IsRewardVideoReady() || SDKUtil::IsRewardVideoReady("Coins"));
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::StartsWith("SDK Error \n"))));

    // The failure is told first, then the game runs again, and the error is logged last.
    std::size_t errorsWhenTold = 0;
    // Starts at 0, so the 0.5 expected below also proves that the callback ran.
    float scaleWhenTold = 0;
    SDKUtil::RewardVideo("Coins", {}, [&] {
        errorsWhenTold = TakeErrors().size();
        scaleWhenTold = EntityBase::GlobalScale;
    });
    EXPECT_EQ(errorsWhenTold, 0u);
    EXPECT_EQ(scaleWhenTold, 0.5f);
    EXPECT_EQ(EntityBase::GlobalScale, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("SDK Error \n")));

    Ask();
    EXPECT_THAT(Heard, ElementsAre("fail"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RewardVideo, TheGameStandsStillUntilTheVideoEndsOneWayOrAnother) {
    auto& video = Testing::OfferVideo("Coins");
    // Only "Coins" is offered, so this adds the "no ads" that heads the list below.
    Ask("Unknown");
    const List<Action> endings{[&] { WatchToTheEnd(video); }, [&] { video.OnClose(); },
                               [&] { video.OnShow(false, "expired"); }};
    for (const Action& end : endings) {
        video.OnLoad(true);
        Ask();
        RunFrames(2);
        EXPECT_EQ(EntityBase::GlobalScale, 0);
        end();
        RunFrames();
        EXPECT_EQ(EntityBase::GlobalScale, 1);
    }
    EXPECT_THAT(Heard, ElementsAre("no ads", "success", "fail", "fail"));
}

TEST_F(RewardVideo, ANetworkThatRefusesInsideTheRequestDoesNotFreezeTheGame) {
    auto& video = Testing::OfferVideo("Coins");
    // The refusal comes while RewardVideo is still running: a freeze set after it would have no
    // later event to lift it.
    video.OnShowRequest += [&] { video.OnShow(false, "expired"); };
    Ask();
    EXPECT_THAT(Heard, ElementsAre("fail"));
    EXPECT_EQ(EntityBase::GlobalScale, 1);
}

TEST_F(RewardVideo, AnErrorInTheRewardDoesNotFreezeTheGame) {
    auto& video = Testing::OfferVideo("Coins");
    // The scale must return to 1 even though this action never returns normally.
    SDKUtil::RewardVideo("Coins", [] { throw Error("The purse is torn."); });
    WatchToTheEnd(video);
    RunFrames();
    EXPECT_EQ(EntityBase::GlobalScale, 1);
    EXPECT_THAT(TakeErrors(), HasLine("The purse is torn."));
}

}  // namespace

}  // namespace Tavo::Game
