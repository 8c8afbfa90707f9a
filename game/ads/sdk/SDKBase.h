#pragma once

#include "engine/base/object/Multicast.h"
#include "engine/scene/Script.h"

namespace Tavo::SDK {

class SDKPlayerInfo;

enum class SDKLoginType { Channel = 0, QQ = 1, WeChat = 2 };

/// The bridge to a store channel's SDK; by itself, the bridge to none. A request is answered later, by a message to the
/// `On…` entry point of its name with a JSON text: see SDKResult.
class SDKBase : public Script {
public:
    using Completion = Delegate<void(bool)>;

    bool IsInited = false;
    bool IsLogIn = false;
    bool IsSwitchAccount = false;
    std::string UserID;
    /// A request's completion, if it is given one, replaces what these hold.
    Multicast<void(bool)> OnInited;
    Multicast<void(bool)> OnLogined;

    virtual void Init(Completion onDone = {});
    virtual void OnInit(const std::string& result);
    virtual void CheckUpdate() {}
    virtual void OnCheckUpdate([[maybe_unused]] const std::string& result) {}

    virtual void Login(SDKLoginType type, const std::string& account, Completion onDone = {});
    virtual void Login([[maybe_unused]] const std::string& account, [[maybe_unused]] Completion onDone = {}) {}
    virtual void OnLogin([[maybe_unused]] const std::string& result) {}
    virtual void SwitchAccount([[maybe_unused]] const std::string& account) {}
    virtual void OnSwitchAccount([[maybe_unused]] const std::string& result) {}
    virtual void Logout();
    virtual void OnLogout([[maybe_unused]] const std::string& result) {}

    virtual void OnDownloadStart([[maybe_unused]] const std::string& result) {}
    virtual void OnDownloadSuccess([[maybe_unused]] const std::string& result) {}
    virtual void OnDownloadFail([[maybe_unused]] const std::string& result) {}
    virtual void OnDownLoadProgress([[maybe_unused]] const std::string& result) {}

    virtual void ShowFloatWindow() {}
    virtual void HideFloatWindow() {}
    virtual void PushPlayerInfo([[maybe_unused]] Shared<SDKPlayerInfo> info) {}
    virtual void OnPushPlayerInfo([[maybe_unused]] const std::string& result) {}
    virtual void ExitGame() { OnExitGame({}); }
    /// Quits the application.
    virtual void OnExitGame(const std::string& result);

    virtual bool IsSupport([[maybe_unused]] const std::string& method) { return false; }
    virtual std::string GetDeviceID() { return {}; }
    virtual std::string GetUserID() { return UserID; }
    virtual std::string GetLoginID();
    virtual int GetChannelID() { return 0; }
    virtual std::string GetChannelName() { return "Default"; }
    virtual int GetCityId() { return 999999; }
    virtual int GetProvinceId() { return 999998; }
    virtual int GetNetworkID() { return 0; }
    virtual std::string GetVersionCode() { return "1.0.0"; }
    virtual std::string GetTitleName();
    virtual bool IsNetworkConnected();
    virtual int GetChannelType() { return 1; }

    static void Describe(TypeBuilder<SDKBase>& type);
};

// Only Android has a channel of its own.
class SDKEditorBase : public SDKBase {};
class SDKiOSBase : public SDKBase {};
class SDKWindowsBase : public SDKBase {};

}  // namespace Tavo::SDK
