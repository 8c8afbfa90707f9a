#pragma once

#include "engine/base/containers/List.h"
#include "game/ads/sdk/SDKSettingBase.h"

namespace Tavo::AD {

/// A named placement, and the advertising units that can fill it in order of preference.
struct ADLocationParam {
    std::string Key;
    List<std::string> IdList;

    static void Describe(TypeBuilder<ADLocationParam>& type);
};

/// The advertising placements and their units, handed to the channel when it starts; a missing asset is logged.
class ADSetting : public SDK::SDKSettingBase<ADSetting> {
public:
    std::string AppID;
    List<ADLocationParam> BannerList;
    List<ADLocationParam> InterstitialList;
    List<ADLocationParam> RewardedVideoList;

    static void Describe(TypeBuilder<ADSetting>& type);
};

}  // namespace Tavo::AD
