#include "game/ads/sdk/SDKSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::SDK {

void SDKSetting::Describe(TypeBuilder<SDKSetting>& type) {
    type.Base<DataAsset>()
        .Field("DebugMode", &SDKSetting::DebugMode)
        .Field("DebugLog", &SDKSetting::DebugLog)
        .Field("PackageName", &SDKSetting::PackageName)
        .Field("StoreAppID", &SDKSetting::StoreAppID);
}

void ShareSetting::Describe(TypeBuilder<ShareSetting>& type) {
    type.Base<DataAsset>()
        .Field("ShareUrl", &ShareSetting::ShareUrl)
        .Field("ShareTitle", &ShareSetting::ShareTitle)
        .Field("ShareDesc", &ShareSetting::ShareDesc);
}

}  // namespace Tavo::SDK
