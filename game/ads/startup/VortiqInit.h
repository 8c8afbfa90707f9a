#pragma once

#include "engine/scene/Script.h"

namespace Tavo::Game {

/// Starts the publisher's SDK. Its report of being ready is the only thing that ends loading; there is no time-out.
class VortiqInit : public Script {
public:
    void Init();
    /// Queues `AppManager::OnLoadComplete` for the main thread. Any thread may call it.
    static void OnVortiqKelvoReady();

    void OnCreated() override { Init(); }
};

}  // namespace Tavo::Game
