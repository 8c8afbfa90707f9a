/*
 * Checks the bridge between the game and a platform's SDK, first without Java and then against a
 * scripted Java side. Answers come in as JSON text through handlers such as OnInit and OnLogin,
 * which raise events, log, or make the next request. The Java tests read the requests back as one
 * string, so both their order and their arguments count.
 */
#include "engine/platform/java/JavaObject.h"
#include "engine/scene/frame/Application.h"
#include "framework/runtime/util/TimeUtil.h"
#include "game/ads/SDKUtil.h"
#include "game/ads/sdk/SDKAndroidBase.h"
#include "game/ads/sdk/SDKDebug.h"
#include "game/ads/sdk/SDKManager.h"
#include "game/ads/sdk/SDKPlayerInfo.h"
#include "game/ads/sdk/SDKResult.h"
#include "game/ads/sdk/SDKSettings.h"
#include "tests/game/ads/AdsTest.h"
#include "tests/support/JavaMachine.h"

namespace Tavo::SDK {

namespace {

using testing::ElementsAre;
using PlatformSdk = Testing::AdsTest;

TEST_F(PlatformSdk, ALoginReportsByItsAnswerAndABrokenOneIsOnlyLogged) {
    const auto bridge = Spawn<SDKAndroidBase>();
    bridge->OnLogined += NoteOutcome();
    // An empty Outcomes means that the login event must not fire at all, which differs from firing
    // with false. Line need only be part of a logged line.
    struct Case {
        std::string Answer;
        std::vector<bool> Outcomes;
        std::string Line;
    };
    // Success needs the code as the text "0" and a player that is not empty. An empty player or
    // another code reports false. A missing player, a numeric code or broken JSON reports nothing
    // and is just logged.
    for (const auto& [answer, outcomes, line] : {
             Case{R"({"code":"0","playerID":"p"})", {true}, "<color=green>[SDK]</color>\tLogin Success !"},
             {R"({"code":"0","playerID":""})", {false}, "Login SDK Fail ! plsyrtID is null !"},
             {R"({"code":"-3","reason":"busy"})",
              {false},
              "<color=red>[SDK]</color>\tLogin Fail ! \t Code : -3\t Reason : busy"},
             {SDKResult::Fail().ToString(), {false}, "Code : -1\t Reason : "},
             {R"({"code":"0"})", {}, "Login Execute fail ! \t {\"code\":\"0\"} Msg : "},
             {R"({"code":0})", {}, "Execute fail"},
             {"[", {}, "Execute fail"},
         }) {
        // The log is cleared here and the outcomes are taken out below, so a case cannot pass on
        // what an earlier one left.
        LogLines.clear();
        bridge->SendMessage("OnLogin", answer);
        EXPECT_EQ(std::exchange(Outcomes, {}), outcomes) << answer;
        EXPECT_THAT(LogLines, HasLine(line));
    }
}

TEST_F(PlatformSdk, WithoutAChannelThePlainBridgeAnswers) {
    SDKManager::Instance()->UserID = "ann";
    EXPECT_THAT(LogLines, HasLine("Platform : Without SDK\t Channel ：Default"));
    EXPECT_EQ(SDKManager::Instance()->GetLoginID(), "0_ann");
    EXPECT_EQ(SDKPlayerInfo::Get()->ToString(),
              R"({"UserID":"ann","UserName":"","UserLevel":1,"VipLevel":0,"Coin":0,"Diamond":0,"PartyName":"",)"
              R"("ServerID":"0","ServerName":"Default","UserCreateTime":0,"LastLoginTime":)" +
                  std::to_string(Util::TimeUtil::TimeStamp()) + "}");
    SDKManager::Instance()->ExitGame();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(PlatformSdk, DebugSettingsCountOnlyInDebugModeAndTheLogCanBeSilenced) {
    WriteAsset("Setting/ShareSetting.yaml", "ShareTitle: plain");
    WriteAsset("Setting/Android/ShareSetting.yaml", "ShareTitle: android");
    WriteAsset("Setting/Debug/ShareSetting.yaml", "ShareTitle: debug");
    // The platform's folder goes before the plain one.
    EXPECT_EQ(ShareSetting::Ins()->ShareTitle, "android");
    SDKSetting::Ins()->DebugMode = true;
    // The setting has been loaded already; reloading makes it look through the folders again, now
    // with debug mode on.
    ShareSetting::Reload();
    EXPECT_EQ(ShareSetting::Ins()->ShareTitle, "debug");

    SDKSetting::Ins()->DebugLog = false;
    SDKDebug::Error("unheard");
    // Covers the whole test: the steps above must not log anything either.
    EXPECT_THAT(LogLines, testing::IsEmpty());
}

class AndroidChannel : public Testing::AdsTest {
protected:
    // The skip has to be here and not in a helper or constructor, since GTEST_SKIP returns from
    // the function it stands in and a skip in SetUp keeps the test body from running. The first
    // check must come before StartJava.
    void SetUp() override {
        EXPECT_EQ(Game::SDKUtil::GetAdvertisingId(), "NULL") << "before there is a Java machine";
        if (!Testing::StartJava()) GTEST_SKIP() << "Built without the Java bridge.";
    }

    /// What the Java side was asked since the last time.
    static std::string TakeCalls() {
        // Taking also empties the record on the Java side, so an expectation lists just the calls
        // made since the previous one.
        return JavaObject::Class(SDKGlobal::DefaultSDKPackageName)->CallStatic<std::string>("takeCalls");
    }
};

TEST_F(AndroidChannel, StartingLeadsThroughTheLoginToThePlayersRecord) {
    SDKManager::CreateSdkInstance(TypeOf<SDKAndroidBase>());
    const auto bridge = SDKManager::Instance();
    // Every step waits for the answer to the one before: creation sends init, a successful init
    // asks for an update check and a login without a name, and a successful login shows the float
    // window and pushes the record.
    EXPECT_EQ(TakeCalls(), "init;");
    bridge->OnInit(SDKResult::Success().ToString());
    EXPECT_TRUE(bridge->IsInited);
    EXPECT_EQ(TakeCalls(), "checkUpdate;login ;");
    bridge->OnLogin(R"({"code":"0","playerID":"p"})");
    // The record carries "ann" and server 7, not the "p" from the login answer.
    EXPECT_THAT(TakeCalls(), testing::AllOf(testing::StartsWith(R"(showFloatWindow;pushPlayerInfo {"UserID":"ann")"),
                                            testing::HasSubstr(R"("ServerID":"7","ServerName":"Orchard")")));
}

TEST_F(AndroidChannel, RequestsAndQuestionsReachTheSingleton) {
    const auto bridge = Spawn<SDKAndroidBase>();
    bridge->Login(SDKLoginType::WeChat, "bo");
    bridge->SwitchAccount("cy");
    bridge->HideFloatWindow();
    bridge->PushPlayerInfo(nullptr);
    bridge->Logout();
    bridge->ExitGame();
    // The login type goes over as its number, 2, and switching accounts is a login with a name
    // alone. The null player record leaves no trace.
    EXPECT_EQ(TakeCalls(), "login 2 bo;login cy;hideFloatWindow;logout;exitGame;");
    EXPECT_TRUE(bridge->IsSupport("share") && !bridge->IsSupport("pay"));
    EXPECT_THAT(std::tuple(bridge->GetLoginID(), bridge->GetNetworkID(), bridge->GetProvinceId(), bridge->GetCityId(),
                           bridge->GetVersionCode()),
                testing::FieldsAre("7_ann", 1, 2, 3, ""));

    // Asked twice, but the calls below list getDeviceID once, so the first answer is kept.
    EXPECT_EQ(bridge->GetDeviceID() + bridge->GetDeviceID(), "phonephone");
    bridge->OnSwitchAccount(SDKResult::Success().ToString());
    EXPECT_EQ(TakeCalls(), "getDeviceID;login ;");
    EXPECT_EQ(bridge->UserID, "");

    // The ExitGame above went to Java and did not quit the application by itself; a failed init
    // does.
    EXPECT_FALSE(Application::IsQuitRequested());
    bridge->OnInit(SDKResult::Fail().ToString());
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(AndroidChannel, TheAdvertisingIdentifierSaysHowItIsMissing) {
    const auto player = JavaObject::Class("com.tavo.engine.Player");
    // An empty or absent identifier gives "none", absent info "DEFAULT", and an error "NULL", the
    // same answer as without a Java machine.
    for (auto [activity, id] : {std::pair{"38400000", "38400000"},
                                {"", "none"},
                                {"no id", "none"},
                                {"no info", "DEFAULT"},
                                {"error", "NULL"}}) {
        player->CallStatic("open", activity);
        EXPECT_EQ(Game::SDKUtil::GetAdvertisingId(), id) << activity;
    }
}

}  // namespace

}  // namespace Tavo::SDK
