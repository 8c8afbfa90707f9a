#include "game/ads/sdk/SDKBase.h"

#include "engine/platform/system/Device.h"
#include "engine/platform/system/Product.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Application.h"

namespace Tavo::SDK {

void SDKBase::Init(Completion onDone) {
    if (onDone) OnInited = std::move(onDone);
}

void SDKBase::OnInit(const std::string&) {
    IsInited = false;
    OnInited(false);
}

void SDKBase::Login(SDKLoginType type, const std::string& account, Completion onDone) {
    if (type == SDKLoginType::Channel) Login(account, std::move(onDone));
}

void SDKBase::Logout() {
    UserID.clear();
    IsLogIn = false;
}

void SDKBase::OnExitGame(const std::string&) { Application::RequestQuit(); }

std::string SDKBase::GetLoginID() {
    const std::string channel = std::to_string(GetChannelID());
    return channel + "_" + GetUserID();
}

std::string SDKBase::GetTitleName() { return Product::Name; }

bool SDKBase::IsNetworkConnected() { return Device::IsNetworkReachable(); }

void SDKBase::Describe(TypeBuilder<SDKBase>& type) {
    type.Base<Script>()
        .Method("OnInit", &SDKBase::OnInit)
        .Method("OnCheckUpdate", &SDKBase::OnCheckUpdate)
        .Method("OnLogin", &SDKBase::OnLogin)
        .Method("OnSwitchAccount", &SDKBase::OnSwitchAccount)
        .Method("OnLogout", &SDKBase::OnLogout)
        .Method("OnDownloadStart", &SDKBase::OnDownloadStart)
        .Method("OnDownloadSuccess", &SDKBase::OnDownloadSuccess)
        .Method("OnDownloadFail", &SDKBase::OnDownloadFail)
        .Method("OnDownLoadProgress", &SDKBase::OnDownLoadProgress)
        .Method("OnPushPlayerInfo", &SDKBase::OnPushPlayerInfo)
        .Method("OnExitGame", &SDKBase::OnExitGame);
}

}  // namespace Tavo::SDK
