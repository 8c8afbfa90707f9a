/*
 * Starts the publisher's SDK and passes its ready report on to AppManager through the engine
 * thread's queue.
 */
#include "game/ads/startup/VortiqInit.h"

#include "framework/runtime/async/EngineThread.h"
#include "game/ads/services/IPublisherSdk.h"
#include "game/core/app/AppManager.h"

namespace Tavo::Game {

void VortiqInit::Init() {
    // Added before Initialize, so that a report made during that call already finds its listener.
    PublisherSdk()->AddReadyListener(OnVortiqKelvoReady);
    PublisherSdk()->Initialize();
}

void VortiqInit::OnVortiqKelvoReady() {
    // Made once and reused; AppManager is looked up when the action runs, not when it is queued.
    static const Action completeLoading = [] { AppManager::Ins()->OnLoadComplete(); };
    Async::EngineThread::ExecuteOnFrame(completeLoading);
}

}  // namespace Tavo::Game
