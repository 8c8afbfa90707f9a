#pragma once

#include "engine/platform/system/Device.h"
#include "engine/scene/Script.h"
#include "game/ads/services/IAnalyticsSdk.h"

namespace Tavo::Game {

/// Starts the analytics SDK: at once or, on iOS, after the player has been asked about tracking, whatever the answer.
class AnalyticsSdkInit : public Script, public ITrackingListener {
public:
    void OnCreated() override {
        if (Device::CurrentPlatform() == PlatformKind::IOS)
            AnalyticsSdk()->RequestTrackingAuthorization(this);
        else
            AnalyticsSdk()->Initialize();
    }

    void TrackingListenerNotDetermined() override { AnalyticsSdk()->Initialize(); }
    void TrackingListenerRestricted() override { AnalyticsSdk()->Initialize(); }
    void TrackingListenerDenied() override { AnalyticsSdk()->Initialize(); }
    void TrackingListenerAuthorized() override { AnalyticsSdk()->Initialize(); }
};

}  // namespace Tavo::Game
