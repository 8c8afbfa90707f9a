#include "game/ads/sdk/SDKSettingBase.h"

#include "engine/assets/Resources.h"
#include "game/ads/sdk/SDKSettings.h"

namespace Tavo::SDK {

Shared<Asset> FindSDKSettingAsset(const std::string& fileName, const Type& type) {
    const auto findIn = [&](const char* folder) {
        return Resources::Load(folder + fileName, type).As<Shared<Asset>>();
    };

    // The asset that holds the debug switch cannot depend on it.
    const bool isDebug = fileName != "SDKSetting" && SDKSetting::Ins()->DebugMode;
    Shared<Asset> asset = isDebug ? findIn("Setting/Debug/") : nullptr;
    if (!asset) asset = findIn("Setting/Android/");
    return asset ? asset : findIn("Setting/");
}

}  // namespace Tavo::SDK
