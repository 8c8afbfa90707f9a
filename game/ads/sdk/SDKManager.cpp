#include "game/ads/sdk/SDKManager.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/sdk/SDKDebug.h"
#include "game/ads/sdk/SDKPlayerInfo.h"

namespace Tavo::SDK::SDKManager {

namespace {

Ref<SDKBase> Bridge;
bool IsStarted = false;

}  // namespace

Ref<SDKBase> Instance() {
    if (!std::exchange(IsStarted, true)) {
        SDKDebug::Log("SDKManager Init");
        CreateSdkInstance();
    }
    return Bridge;
}

void SetInstance(Ref<SDKBase> bridge) {
    IsStarted = true;
    Bridge = bridge;
}

void CreateSdkInstance(const Type& bridgeClass) {
    const auto host = SceneObject::Create("SDKManager");
    host->KeepAcrossScenes();
    host->SetHideFlags(HideFlags::HideInHierarchy);
    SetInstance(host->AddComponent(bridgeClass).As<SDKBase>());

    const std::string platform = bridgeClass == TypeOf<SDKBase>() ? "Without SDK" : bridgeClass.Name();
    SDKDebug::Log("Platform : " + platform + "\t Channel ：" + Bridge->GetChannelName());
    Bridge->Init([](bool) {
        Bridge->CheckUpdate();
        if (!Bridge->IsLogIn) Bridge->Login("", LoginCallBack);
    });
}

void LoginCallBack(bool result) {
    if (!result) return;
    Instance()->ShowFloatWindow();
    Instance()->PushPlayerInfo(SDKPlayerInfo::Get());
}

}  // namespace Tavo::SDK::SDKManager
