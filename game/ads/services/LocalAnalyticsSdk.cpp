#include "game/ads/services/LocalAnalyticsSdk.h"

#include "engine/base/Logger.h"
#include "engine/base/value/Value.h"

namespace Tavo::Game {

Shared<IAnalyticsSdk>& AnalyticsSdk() {
    static Shared<IAnalyticsSdk> inUse = MakeShared<LocalAnalyticsSdk>();
    return inUse;
}

void LocalAnalyticsSdk::NewDesignEvent(const std::string& eventID) {
    if (_isInitialized) Logger::Info("[Analytics]\t" + eventID);
}

}  // namespace Tavo::Game
