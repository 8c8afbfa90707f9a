/*
 * Searches the fixed folders before the A/B variant, so a variant's asset counts only for a class
 * that has none in either fixed folder.
 */
#include "game/core/settings/SettingBase.h"

#include "engine/assets/Resources.h"
#include "game/ads/ab/ABTestSetting.h"

namespace Tavo::Game {

Shared<Asset> Detail::FindSettingAsset(const Type& type) {
    const auto loadFrom = [&](const std::string& folder) {
        return Resources::Load("Setting/" + folder + type.Name(), type).As<Shared<Asset>>();
    };
    for (const char* folder : {"", "Android/"})
        if (Shared<Asset> asset = loadFrom(folder)) return asset;

    // The A/B settings cannot be asked where they are themselves.
    if (type == TypeOf<ABTestSetting>()) return nullptr;
    const Shared<ABTestSetting> tests = ABTestSetting::Ins();
    const std::string variant = tests ? tests->GetValue(type.Name()) : "";
    // For AudioSetting and a variant "B" the path is "Setting/B/AudioSetting"; without a variant
    // nothing more is tried.
    return variant.empty() ? nullptr : loadFrom(variant + "/");
}

}  // namespace Tavo::Game
