#include "game/ads/sdk/SDKAndroidBase.h"

#include "engine/scene/frame/Application.h"
#include "framework/runtime/platform/AndroidHelper.h"
#include "game/ads/sdk/SDKDebug.h"
#include "game/ads/sdk/SDKPlayerInfo.h"
#include "game/ads/sdk/SDKResult.h"

namespace Tavo::SDK {

void SDKAndroidBase::Init(Completion onDone) {
    SDKBase::Init(std::move(onDone));
    Request("init", "init");
}

void SDKAndroidBase::OnInit(const std::string& result) {
    const auto succeed = [this](const SDKResult&) {
        IsInited = true;
        OnInited(true);
    };
    SDKResult::OnResult(result, succeed, [](int, const std::string&) { Application::RequestQuit(); });
}

void SDKAndroidBase::CheckUpdate() { Request("checkUpdate", "checkUpdate"); }

void SDKAndroidBase::OnCheckUpdate(const std::string& result) { SDKResult::OnResult(result); }

void SDKAndroidBase::Login(SDKLoginType type, const std::string& account, Completion onDone) {
    if (type == SDKLoginType::Channel)
        Login(account, std::move(onDone));
    else
        Call("login", {static_cast<int>(type), account});
}

void SDKAndroidBase::Login(const std::string& account, Completion onDone) {
    Request("Login " + account, "login", {account});
    if (onDone) OnLogined = std::move(onDone);
}

void SDKAndroidBase::OnLogin(const std::string& result) {
    const auto succeed = [this](const SDKResult& answer) {
        const bool hasPlayer = !answer["playerID"].empty();
        if (!hasPlayer) SDKDebug::Log("Login SDK Fail ! plsyrtID is null !");
        OnLogined(hasPlayer);
    };
    SDKResult::OnResult(result, succeed, [this](int, const std::string&) { OnLogined(false); });
}

void SDKAndroidBase::SwitchAccount(const std::string& account) {
    Request("SwitchAccount " + account, "login", {account});
}

void SDKAndroidBase::OnSwitchAccount(const std::string& result) {
    SDKResult::OnResult(result, [this](const SDKResult&) {
        OnLogout(SDKResult::Success().ToString());
        Login("");
    });
}

void SDKAndroidBase::Logout() { Request("Logout", "logout"); }

void SDKAndroidBase::OnLogout(const std::string& result) {
    SDKResult::OnResult(result, [this](const SDKResult&) { SDKBase::Logout(); });
}

void SDKAndroidBase::ShowFloatWindow() { Request("ShowFloatWindow ", "showFloatWindow"); }

void SDKAndroidBase::HideFloatWindow() { Request("HideFloatWindow ", "hideFloatWindow"); }

void SDKAndroidBase::PushPlayerInfo(Shared<SDKPlayerInfo> info) {
    SDKDebug::Log("PushPlayerInfo ");
    if (info) Call("pushPlayerInfo", {info->ToJson()});
}

void SDKAndroidBase::OnPushPlayerInfo(const std::string& result) { SDKResult::OnResult(result); }

void SDKAndroidBase::ExitGame() { Request("Exit Game", "exitGame"); }

void SDKAndroidBase::OnExitGame(const std::string& result) {
    SDKResult::OnResult(result, [](const SDKResult&) { Application::RequestQuit(); });
}

std::string SDKAndroidBase::GetDeviceID() {
    if (UserID.empty()) UserID = AskText("getDeviceID");
    return UserID;
}

Value SDKAndroidBase::Call(const std::string& method, const List<Value>& arguments) {
    if (!_androidHelper)
        _androidHelper = MakeShared<Platform::AndroidHelper>(SDKGlobal::DefaultSDKPackageName, "getInstance");
    return _androidHelper->Invoke(method, arguments);
}

std::string SDKAndroidBase::AskText(const std::string& method) {
    return Call(method).As<std::optional<std::string>>().value_or("");
}

void SDKAndroidBase::Request(const std::string& logText, const std::string& method, const List<Value>& arguments) {
    SDKDebug::Log(logText);
    Call(method, arguments);
}

}  // namespace Tavo::SDK
