/*
 * Starts advertising by giving the setting asset to the channel in Instance, or logs an error when
 * there is no asset.
 */
#include "game/ads/adverts/ADManager.h"

#include "engine/base/Logger.h"
#include "game/ads/adverts/ADEditor.h"
#include "game/ads/adverts/ADSetting.h"
#include "game/ads/sdk/SDKDebug.h"

namespace Tavo::AD::ADManager {

void Init() {
    SDK::SDKDebug::Log("AD", "Init.");
    CreateSdkInstance();
}

void CreateSdkInstance() {
    // A channel assigned beforehand is kept; a repeated call initialises the same one again.
    if (!Instance) {
        SDK::SDKDebug::Log("AD", "Init Editor.");
        Instance = MakeShared<ADEditor>();
    }
    if (const auto setting = ADSetting::Ins())
        Instance->Init(std::array{Value(setting)});
    else
        Logger::Error("ADSetting not found!!!");
}

}  // namespace Tavo::AD::ADManager
