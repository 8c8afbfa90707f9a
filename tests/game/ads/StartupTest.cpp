#include "engine/platform/system/Device.h"
#include "engine/scene/frame/Tasks.h"
#include "engine/scene/frame/Time.h"
#include "game/ads/SDKSetting.h"
#include "game/ads/ab/ABTestSetting.h"
#include "game/ads/sdk/SDKSettings.h"
#include "game/ads/startup/AnalyticsSdkInit.h"
#include "game/ads/startup/PlatformSwitcher.h"
#include "game/ads/startup/VortiqInit.h"
#include "game/core/app/AppManager.h"
#include "tests/game/ads/AdsTest.h"

namespace Tavo::Game {

namespace {

using ServiceStartup = Testing::AdsTest;

// Records the frame of each load completion, so a repeated call would show as a second entry.
struct WaitingApp : AppManager {
    std::vector<int> LoadedInFrames;

    void OnStarted() override {}
    void OnFrame() override {}
    void OnLoadComplete() override {
        EXPECT_TRUE(Tasks::IsMainThread());
        LoadedInFrames.push_back(Time::FrameCount());
    }
};

TEST_F(ServiceStartup, LoadingEndsOnceOnTheMainThreadInTheSecondFrame) {
    const auto app = Spawn<WaitingApp>();
    Spawn<VortiqInit>();
    // Frames 3 to 5 are there to catch a second completion after the one expected in frame 2.
    for (int i = 0; i < 5; ++i) {
        RunFrames();
        Tasks::WaitForAll();
    }
    EXPECT_THAT(app->LoadedInFrames, testing::ElementsAre(2));
}

TEST_F(ServiceStartup, TheShippedSettingsLoadAndNameVariantsThatExist) {
    EXPECT_EQ(SDK::SDKSetting::Ins()->AppMarketUrl(), "market://details?id=com.tavo.furrow");
    EXPECT_EQ(Game::SDKSetting::Ins()->BannerKey, "Banner");
    // Whatever the publisher SDK answers for a group's key, GetConfig must find a config for it.
    for (const auto& group : ABTestSetting::Ins()->GroupList)
        EXPECT_TRUE(group->GetConfig(PublisherSdk()->GetRemoteValue(group->SdkKey, "unset"))) << group->Group;
    EXPECT_FALSE(ABTestSetting::Ins()->GetValue<bool>("RVPopUp"));
}

TEST_F(ServiceStartup, OnIosAnalyticsWaitForTheAnswerAboutTracking) {
    struct Asking : IAnalyticsSdk {
        int Starts = 0;
        Ref<ITrackingListener> Listener;

        void Initialize() override { ++Starts; }
        // Keeps the listener without answering, so the test decides when the answer comes.
        void RequestTrackingAuthorization(Ref<ITrackingListener> listener) override { Listener = listener; }
        void NewDesignEvent(const std::string&) override {}
    };
    const auto sdk = MakeShared<Asking>();
    // Both the SDK and the platform are replaced before the spawn, because the request must
    // already have been made when the listener is used below, with no frame run between.
    AnalyticsSdk() = sdk;
    Device::OverridePlatform(PlatformKind::IOS);
    Spawn<AnalyticsSdkInit>();
    EXPECT_EQ(sdk->Starts, 0);
    sdk->Listener->TrackingListenerDenied();
    EXPECT_EQ(sdk->Starts, 1);
}

TEST_F(ServiceStartup, OnlyThePlatformsOwnObjectsStayActive) {
    const auto desktop = SceneObject::Create();
    const auto phone = SceneObject::Create();
    const auto switcher = Spawn<PlatformSwitcher>();
    // The phone object is in both lists and must stay active through the Android one, while the
    // desktop object is only in the Windows list and must go.
    switcher->DataList = {{PlatformType::Windows, {desktop, phone}}, {PlatformType::Android, {phone}}};
    switcher->SwitchPlatform();
    EXPECT_TRUE(phone->ActiveSelf());
    EXPECT_FALSE(desktop->ActiveSelf());
}

}  // namespace

}  // namespace Tavo::Game
