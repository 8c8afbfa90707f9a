#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/containers/Dictionary.h"
#include "engine/base/object/Multicast.h"
#include "game/ads/services/IPublisherSdk.h"

namespace Tavo::Game {

/// What LocalPublisherSdk serves, from "Setting/RemoteValues".
class RemoteValues : public DataAsset {
public:
    Dictionary<std::string, std::string> Values;

    static void Describe(TypeBuilder<RemoteValues>& type);
};

/// Stands where a publisher's SDK would, without a network. It reports ready once, from a thread of its own, after the
/// first frame; a scripted run that calls `Tasks::WaitForAll` then hears of it in the second.
class LocalPublisherSdk : public IPublisherSdk {
public:
    void AddReadyListener(Action listener) override { _onReady += std::move(listener); }
    void Initialize() override;
    std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) override;
    /// Writes it to the log.
    void NotifyLevel(LevelNotice notice, std::int64_t level) override;

private:
    Multicast<void()> _onReady;
    bool _isInitialized = false;
};

}  // namespace Tavo::Game
