#pragma once

#include <string>

#include "engine/base/object/Ref.h"

namespace Tavo::Game {

/// Hears the player's answer to a request for tracking.
class ITrackingListener {
public:
    virtual ~ITrackingListener() = default;

    virtual void TrackingListenerNotDetermined() = 0;
    virtual void TrackingListenerRestricted() = 0;
    virtual void TrackingListenerDenied() = 0;
    virtual void TrackingListenerAuthorized() = 0;
};

/// What the game needs of the analytics SDK.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void RequestTrackingAuthorization(Ref<ITrackingListener> listener) = 0;
    virtual void NewDesignEvent(const std::string& eventID) = 0;
};

/// The one in use: a LocalAnalyticsSdk, unless another is assigned before the scene loads.
Shared<IAnalyticsSdk>& AnalyticsSdk();

}  // namespace Tavo::Game
