#pragma once

#include "game/ads/sdk/SDKBase.h"

namespace Tavo::Platform {
class AndroidHelper;
}

namespace Tavo::SDK {

namespace SDKGlobal {
/// The Java class of the channel's singleton.
inline constexpr const char* DefaultSDKPackageName = "com.tavo.sdk.SDKManager";
}  // namespace SDKGlobal

/// The bridge to a channel's Java singleton, which is fetched at first use. Java's errors reach the caller.
///
/// A login only reports to `OnLogined`: it sets neither `IsLogIn` nor `UserID`.
class SDKAndroidBase : public SDKBase {
public:
    void Init(Completion onDone = {}) override;
    /// A failure quits the application.
    void OnInit(const std::string& result) override;
    void CheckUpdate() override;
    void OnCheckUpdate(const std::string& result) override;

    /// The completion is kept only for the channel's own login.
    void Login(SDKLoginType type, const std::string& account, Completion onDone = {}) override;
    void Login(const std::string& account, Completion onDone = {}) override;
    void OnLogin(const std::string& result) override;
    void SwitchAccount(const std::string& account) override;
    void OnSwitchAccount(const std::string& result) override;
    void Logout() override;
    void OnLogout(const std::string& result) override;

    void ShowFloatWindow() override;
    void HideFloatWindow() override;
    void PushPlayerInfo(Shared<SDKPlayerInfo> info) override;
    void OnPushPlayerInfo(const std::string& result) override;
    void ExitGame() override;
    void OnExitGame(const std::string& result) override;

    bool IsSupport(const std::string& method) override { return Call("isSupport", {method}).As<bool>(); }
    /// Kept in `UserID`, and asked for only while that is empty.
    std::string GetDeviceID() override;
    std::string GetUserID() override { return AskText("getUserID"); }
    int GetChannelID() override { return Call("getChannelID").As<int>(); }
    std::string GetChannelName() override { return AskText("getChannelName"); }
    int GetCityId() override { return Call("getCityId").As<int>(); }
    int GetProvinceId() override { return Call("getProvinceId").As<int>(); }
    int GetNetworkID() override { return Call("getNetworkID").As<int>(); }
    std::string GetVersionCode() override { return AskText("getVersionCode"); }

private:
    Value Call(const std::string& method, const List<Value>& arguments = {});
    std::string AskText(const std::string& method);
    void Request(const std::string& logText, const std::string& method, const List<Value>& arguments = {});

    Shared<Platform::AndroidHelper> _androidHelper;
};

}  // namespace Tavo::SDK
