/*
 * Brings the game up in a fixed order: the engine, the type registrations, the caller's hook and
 * then the main scene. The scene comes last because its assets may name classes that have to be
 * registered by then.
 */
#include "game/Startup.h"

#include "engine/assets/Resources.h"
#include "framework/addons/AddonsTypes.h"
#include "framework/binding/BindingTypes.h"
#include "framework/data/DataTypes.h"
#include "framework/maths/MathsTypes.h"
#include "framework/runtime/RuntimeTypes.h"
#include "framework/security/SecurityTypes.h"
#include "framework/tween/TweenTypes.h"
#include "game/ads/AdsTypes.h"
#include "game/core/CoreTypes.h"
#include "game/farm/FarmTypes.h"
#include "game/kit/KitTypes.h"
#include "game/ui/GameUITypes.h"

namespace Tavo::Game {

void RegisterGameTypes() {
    // The framework's types go first, then the game's own.
    RegisterRuntimeTypes();
    Data::RegisterDataTypes();
    Security::RegisterSecurityTypes();
    Maths::RegisterMathsTypes();
    Velora::RegisterTweenTypes();
    RegisterAddonsTypes();
    DataBinding::RegisterBindingTypes();

    RegisterCoreTypes();
    RegisterKitTypes();
    RegisterGameUITypes();
    RegisterAdsTypes();
    RegisterFarmTypes();
}

void StartGame(const StartupOptions& options, const Action& beforeScene) {
    StartEngine(options);
    RegisterGameTypes();
    // The hook is optional; the default argument is an empty action.
    if (beforeScene) beforeScene();
    Resources::LoadScene("Scene/Main");
}

}  // namespace Tavo::Game
