#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "game/core/settings/SettingBase.h"

namespace Tavo::Game {

/// The game's own advert keys. It shares its path with the platform layer's SDK::SDKSetting.
class SDKSetting : public SettingBase<SDKSetting> {
public:
    bool EventLog = false;
    std::string BannerKey;
    std::string InterstitialKey;

    static void Describe(TypeBuilder<SDKSetting>& type) {
        type.Base<DataAsset>()
            .Field("EventLog", &SDKSetting::EventLog)
            .Field("BannerKey", &SDKSetting::BannerKey)
            .Field("InterstitialKey", &SDKSetting::InterstitialKey);
    }
};

}  // namespace Tavo::Game
