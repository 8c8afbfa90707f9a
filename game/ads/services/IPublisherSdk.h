#pragma once

#include <cstdint>
#include <string>

#include "engine/base/object/Delegate.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::Game {

enum class LevelNotice { Started, Completed, Failed, Skipped, Revived };
TAVO_ENUM(LevelNotice, Started, Completed, Failed, Skipped, Revived)

/// What the game needs of the publisher's SDK. Any of it may throw.
class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;

    /// The listener may be called on any thread.
    virtual void AddReadyListener(Action listener) = 0;
    virtual void Initialize() = 0;
    virtual std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) = 0;
    virtual void NotifyLevel(LevelNotice notice, std::int64_t level) = 0;
};

/// The one in use: a LocalPublisherSdk, unless another is assigned before the scene loads.
Shared<IPublisherSdk>& PublisherSdk();

}  // namespace Tavo::Game
