#pragma once

#include "game/ads/sdk/SDKSettingBase.h"

namespace Tavo::SDK {

/// The whole layer needs this asset.
class SDKSetting : public SDKSettingBase<SDKSetting> {
public:
    bool DebugMode = false;  ///< The other settings are looked for in "Setting/Debug/" first.
    bool DebugLog = true;
    std::string PackageName;
    std::string StoreAppID;

    std::string AppMarketUrl() const { return "market://details?id=" + PackageName; }

    static void Describe(TypeBuilder<SDKSetting>& type);
};

class ShareSetting : public SDKSettingBase<ShareSetting> {
public:
    std::string ShareUrl;
    std::string ShareTitle;
    std::string ShareDesc;

    static void Describe(TypeBuilder<ShareSetting>& type);
};

}  // namespace Tavo::SDK
