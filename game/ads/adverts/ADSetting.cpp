/*
 * Describes the advertising settings to reflection, pairing field names with members.
 */
#include "game/ads/adverts/ADSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::AD {

void ADLocationParam::Describe(TypeBuilder<ADLocationParam>& type) {
    // Reflection knows the fields by these strings, so renaming a member does not change them.
    type.Field("Key", &ADLocationParam::Key).Field("IdList", &ADLocationParam::IdList);
}

void ADSetting::Describe(TypeBuilder<ADSetting>& type) {
    type.Base<DataAsset>()
        .Field("AppID", &ADSetting::AppID)
        .Field("BannerList", &ADSetting::BannerList)
        .Field("InterstitialList", &ADSetting::InterstitialList)
        .Field("RewardedVideoList", &ADSetting::RewardedVideoList);
}

}  // namespace Tavo::AD
