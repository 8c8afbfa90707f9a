#pragma once

#include "engine/scene/Scene.h"
#include "framework/data/DataTypes.h"
#include "framework/runtime/RuntimeTypes.h"
#include "game/ads/AdsTypes.h"
#include "game/ads/services/IPublisherSdk.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Testing {

/// A publisher's SDK that answers what the test says, and notes what it is told.
struct ScriptedPublisher : Game::IPublisherSdk {
    Dictionary<std::string, std::string> Remote;  ///< Asking for any other value fails.
    std::vector<std::pair<Game::LevelNotice, std::int64_t>> Notices;

    void AddReadyListener(Action) override {}
    void Initialize() override {}
    std::string GetRemoteValue(const std::string& key, const std::string&) override { return Remote[key]; }
    void NotifyLevel(Game::LevelNotice notice, std::int64_t level) override { Notices.emplace_back(notice, level); }
};

/// The engine with the outside services, but no game.
class AdsTest : public EngineTest {
protected:
    AdsTest() {
        RegisterRuntimeTypes();
        Data::RegisterDataTypes();
        Game::RegisterAdsTypes();
        Scene::Replace({});
    }

    static ScriptedPublisher& UseScriptedPublisher() {
        const auto publisher = MakeShared<ScriptedPublisher>();
        Game::PublisherSdk() = publisher;
        return *publisher;
    }

    /// A completion that adds its result to `Outcomes`.
    Delegate<void(bool)> NoteOutcome() {
        return [this](bool result) { Outcomes.push_back(result); };
    }

    static auto HasLine(const std::string& part) { return testing::Contains(testing::HasSubstr(part)); }

    std::vector<bool> Outcomes;
};

}  // namespace Tavo::Testing
