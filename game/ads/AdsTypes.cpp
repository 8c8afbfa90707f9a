/*
 * Registers the advert, A/B test and SDK classes in batches, so that assets can refer to them by
 * name.
 */
#include "game/ads/AdsTypes.h"

#include "engine/reflect/Registry.h"
#include "game/ads/SDKSetting.h"
#include "game/ads/ab/ABTestObject.h"
#include "game/ads/ab/ABTestSetting.h"
#include "game/ads/adverts/ADSetting.h"
#include "game/ads/adverts/UpdateListener.h"
#include "game/ads/sdk/SDKAndroidBase.h"
#include "game/ads/sdk/SDKSettings.h"
#include "game/ads/services/LocalPublisherSdk.h"
#include "game/ads/startup/ATTPermissionRequest.h"
#include "game/ads/startup/AnalyticsSdkInit.h"
#include "game/ads/startup/PlatformSwitcher.h"
#include "game/ads/startup/VortiqInit.h"

namespace Tavo::Game {

void RegisterAdsTypes() {
    Registry::Register<ABTestObject, ABTestSetting, RemoteValues, SDKSetting>();
    Registry::Register<AnalyticsSdkInit, ATTPermissionRequest, PlatformSwitcher, VortiqInit>();
    Registry::Register<AD::ADSetting, AD::UpdateListener>();
    // This SDKSetting is the platform layer's, a different class from the game's own in the first
    // batch; only the namespace tells them apart.
    Registry::Register<SDK::SDKSetting, SDK::ShareSetting>();
    // The classes for all these platforms are registered, whichever one is running.
    Registry::Register<SDK::SDKBase, SDK::SDKAndroidBase, SDK::SDKEditorBase, SDK::SDKiOSBase, SDK::SDKWindowsBase>();
}

}  // namespace Tavo::Game
