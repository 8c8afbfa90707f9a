#pragma once

#include "game/ads/services/IAnalyticsSdk.h"

namespace Tavo::Game {

/// Stands where an analytics SDK would. Once it is initialised, events go to the log and no further.
class LocalAnalyticsSdk : public IAnalyticsSdk {
public:
    void Initialize() override { _isInitialized = true; }
    /// Asks nobody, so the answer stays open.
    void RequestTrackingAuthorization(Ref<ITrackingListener> listener) override {
        listener->TrackingListenerNotDetermined();
    }
    void NewDesignEvent(const std::string& eventID) override;

private:
    bool _isInitialized = false;
};

}  // namespace Tavo::Game
