/*
 * Checks the path of an advert from load through show to close, with scripted sources whose
 * callbacks the tests fire by hand. The first tests drive a single video or a plain channel, where
 * a location picks among its sources. The AutoLoading tests use a channel that asks for loads by
 * itself as time passes, and count the requests per unit.
 */
#include <thread>

#include "engine/platform/system/Device.h"
#include "engine/scene/frame/Tasks.h"
#include "tests/game/ads/AdsTest.h"
#include "tests/support/game/ScriptedAds.h"

namespace Tavo::AD {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Adverts = Testing::AdsTest;
using Channel = Testing::ScriptedChannel<>;

TEST_F(Adverts, ARewardFromAnotherThreadCompletesOnTheMainOneAfterTheClose) {
    auto& video = Testing::OfferVideo("Coins");
    // The noted value is true only if the advert was rewarded and the completion ran on the main
    // thread, so one expectation covers both.
    ADManager::Instance->ShowRewardedVideo(
        [this](bool result) { Outcomes.push_back(result && Tasks::IsMainThread()); });
    // Joining at once makes sure the callback has returned before the frames run. The reward alone
    // completes nothing; the close does.
    std::jthread([&] { video.OnReward(); }).join();
    RunFrames(3);
    EXPECT_THAT(Outcomes, IsEmpty());
    std::jthread([&] { video.OnClose(); }).join();
    RunFrames(3);
    EXPECT_THAT(Outcomes, ElementsAre(true));
    EXPECT_THAT(LogLines, testing::Contains("<color=green>[AD]</color>\tRewardedVideo_Coins_unit\t OnReward"));
}

TEST_F(Adverts, ARewardAfterTheCloseCountsForNothing) {
    auto& video = Testing::OfferVideo("Coins");
    video.Show(NoteOutcome());
    video.OnClose();
    video.OnReward();
    RunFrames(3);
    // The close has already settled the request as false, and the late reward neither changes that
    // nor adds a second outcome.
    EXPECT_THAT(Outcomes, ElementsAre(false));
}

TEST_F(Adverts, ALocationShowsItsFirstReadySourceAndTheChannelHearsOfIt) {
    const auto channel = Channel::Start({{"Coins", {"a", "b"}}}, {{"Break", {"c"}}}, {{"Top", {"d"}}});
    std::string heard;
    channel->OnBannerShowed += [&] { heard += "banner "; };
    channel->OnRewardedVideoShowed += [&] { heard += "video "; };
    channel->OnInterstitialClosed += [&] { heard += "closed"; };
    channel->ShowBanner();

    channel->Load();
    // Source 0 stays unloaded, so the location has to pass over it and show source 1.
    channel->Video("Coins", 1).OnLoad(true);
    EXPECT_FALSE(channel->IsInterstitialReady() || channel->IsRewardedVideoReady("Unknown"));
    channel->ShowRewardedVideo("Coins");
    // The channel's event follows the source's report that it is on screen, not the request to
    // show.
    channel->Video("Coins", 1).OnShow(true);
    EXPECT_EQ(channel->Video("Coins", 0).ShowRequests, 0);
    EXPECT_EQ(channel->Video("Coins", 1).ShowRequests, 1);

    const auto interstitial = channel->Interstitial()->Sources[0].As<ADSource>();
    interstitial->OnLoad(true);
    channel->ShowInterstitial("Break", NoteOutcome());
    interstitial->OnClose();
    // An interstitial has no reward step, so closing it is enough for true.
    EXPECT_THAT(Outcomes, ElementsAre(true));
    EXPECT_EQ(heard, "banner video closed");
}

TEST_F(Adverts, WithNothingReadyOnlyTheFirstSuccessfulLoadIsShown) {
    const auto channel = Channel::Start({{"Coins", {"a", "b", "c"}}});
    channel->ShowRewardedVideo("Coins", NoteOutcome());
    // Source 0 fails, source 1 loads and takes the waiting request, and source 2 loads too late,
    // as the request has been used up.
    for (int i = 0; i < 3; ++i) channel->Video("Coins", i).OnLoad(i > 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(channel->Video("Coins", i).ShowRequests, i == 1) << i;
}

TEST_F(Adverts, SetUpRefusesWrongArgumentsAndRepeatedKeys) {
    const auto channel = MakeShared<Channel>();
    channel->OnInited += NoteOutcome();
    // A string in place of a setting is reported through OnInited as false, whereas the repeated
    // key below throws.
    channel->Init(std::array{Value("no setting")});
    EXPECT_THAT(Outcomes, ElementsAre(false));
    EXPECT_THROW(Channel::Start({{"Coins", {}}, {"Coins", {}}}), ArgumentError);
}

TEST_F(Adverts, TheEditorsChannelRewardsOnlyWithoutAKey) {
    ADManager::Init();
    EXPECT_THAT(TakeErrors(), ElementsAre("ADSetting not found!!!"));
    EXPECT_TRUE(ADManager::Instance->IsRewardedVideoReady());
    EXPECT_FALSE(ADManager::Instance->IsRewardedVideoReady("Coins"));
    ADManager::Instance->ShowRewardedVideo("Coins", NoteOutcome());
    ADManager::Instance->ShowRewardedVideo(NoteOutcome());
    // Two requests give one outcome: the one with a key never calls its completion.
    EXPECT_THAT(Outcomes, ElementsAre(true));
}

class AutoLoading : public Testing::AdsTest {
protected:
    // Members are initialized before this body runs, so the network has already been started when
    // the device is set online.
    AutoLoading() { Device::OverrideNetworkReachable(true); }

    /// How often each of the three units has been asked to load, after that much more time.
    std::vector<int> RequestsAfter(float seconds) {
        // Time must pass before the counters are read. They are running totals, so an unchanged
        // number means that no new request was made.
        RunSeconds(seconds);
        return {First.LoadRequests, Second.LoadRequests,
                Network->GetSource("c").As<Testing::ScriptedInterstitial>()->LoadRequests};
    }

    using Loading = Testing::ScriptedChannel<AutoLoadingChannel>;
    // Must stay above First and Second, which are references into it.
    Shared<Loading> Network = Loading::Start({{"Coins", {"a", "b"}}}, {{"Break", {"c"}}});
    Testing::ScriptedVideo& First = Network->Video("Coins", 0);
    Testing::ScriptedVideo& Second = Network->Video("Coins", 1);
};

TEST_F(AutoLoading, SourcesLoadInTurnWhileOnlineAndAnUnansweredOneIsAskedAgain) {
    Device::OverrideNetworkReachable(false);
    EXPECT_THAT(RequestsAfter(1), ElementsAre(0, 0, 0));
    Device::OverrideNetworkReachable(true);
    // One request is still pending after 19 seconds online and is repeated by 21, so an unanswered
    // load is given about 20. Meanwhile the other units wait, since one source loads at a time.
    EXPECT_THAT(RequestsAfter(19), ElementsAre(1, 0, 0));
    EXPECT_THAT(RequestsAfter(2), ElementsAre(2, 0, 0));
    First.OnLoad(true);
    EXPECT_THAT(RequestsAfter(1), ElementsAre(2, 1, 0));
    Second.OnLoad(true);
    EXPECT_THAT(RequestsAfter(1), ElementsAre(2, 1, 1));
}

TEST_F(AutoLoading, AFailedLoadWaitsFiveSecondsAndAStuckShowTen) {
    RunFrames();
    std::jthread([&] { First.OnLoad(false, "no fill"); }).join();
    for (const char* unit : {"b", "c"}) {
        // Each frame hands the turn to the next unit, which must have been asked before its answer
        // is given.
        RunFrames();
        Network->GetSource(unit)->OnLoad(true);
    }
    // Neither a show nor a close is reported afterwards, so this source stays stuck.
    Second.Show();
    // First is not retried at 4 seconds but is at 6, which brackets the five-second wait. Second
    // is still left alone at 9 seconds and loaded again at 11, which brackets the ten.
    EXPECT_THAT(RequestsAfter(4), ElementsAre(1, 1, 1));
    EXPECT_THAT(RequestsAfter(2), ElementsAre(2, 1, 1));
    First.OnLoad(true);
    EXPECT_THAT(RequestsAfter(3), ElementsAre(2, 1, 1));
    EXPECT_THAT(RequestsAfter(2), ElementsAre(2, 2, 1));
}

TEST_F(AutoLoading, ASourceThatSomeoneElseLoadedGivesUpItsTurn) {
    RunFrames();
    First.Load();
    First.OnLoad(true);
    // First's two requests are the channel's own and the direct Load. Once it is loaded the
    // channel does not ask again but turns to Second.
    EXPECT_THAT(RequestsAfter(1), ElementsAre(2, 1, 0));
}

}  // namespace

}  // namespace Tavo::AD
