/*
 * Brings the engine up from its options and takes it down again. Overrides of the machine's
 * settings come first, then the key-value store, then each system's types and its start, and last
 * the asset folder and the project settings.
 */
#include "engine/Startup.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTypes.h"
#include "engine/base/random/RandomSource.h"
#include "engine/base/time/TimeZone.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/platform/system/Folders.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Script.h"
#include "engine/scene/frame/Application.h"
#include "engine/ui/Interface.h"

namespace Tavo::inline Engine {

void StartEngine(const StartupOptions& options) {
    if (options.Seed) RandomSource::SetGlobalSeed(*options.Seed);
    if (options.WallClock) WallClock::SetSource(options.WallClock);
    if (!options.TimeZone.empty()) TimeZone::SetLocal(options.TimeZone);
    if (options.Culture) Culture::SetCurrent(*options.Culture);
    if (!options.DataFolder.empty()) Folders::SetData(options.DataFolder);
    // Opens in whatever folder Folders answers by now, so the override above has to come first.
    KeyValueStore::Open(Folders::Data());

    Registry::Register<SceneObject, Transform, Script>();
    RegisterAssetTypes();
    RegisterPhysicsTypes();
    StartPhysics();
    RegisterNavigationTypes();
    StartNavigation();
    RegisterAnimationTypes();
    StartAnimation();
    RegisterAudioTypes();
    StartAudio();
    RegisterRenderTypes();
    Graphics::Install();
    RegisterUITypes();
    Interface::Install();

    // The default hangs on the program's own folder and not on the working directory: a program in
    // /opt/game/bin looks in /opt/game/share/furrow/assets.
    Resources::AddFolder(options.AssetFolder.empty() ? Folders::Program() / "../share/furrow/assets"
                                                     : options.AssetFolder);
    ApplyProjectSettings();
}

void StopEngine() {
    // Quitting comes first, so that its handlers still find the assets loaded and the store open.
    Application::Quit();
    Resources::UnloadAll();
    AudioDevice::Close();
    KeyValueStore::Close();
}

}  // namespace Tavo::inline Engine
