#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Startup.h"
#include "engine/base/Logger.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Testing {

/// A running engine with a temporary data folder, a fixed seed, and clocks that move only with its frames.
///
/// The test fails if it leaves a logged error that it did not take. The engine's state is static, so each such test
/// needs a process of its own: run them through CTest, or one at a time.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1, float frameTime = FrameTime);
    void RunSeconds(float seconds);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// A new object with a T on it.
    template <class T>
    static Ref<T> Spawn(std::string name = "Object", Ref<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    /// Writes a file that Resources finds ahead of the game's own assets.
    void WriteAsset(const std::filesystem::path& name, std::string_view content);

    TempFolder DataFolder;
    /// What the wall clock reads, in UTC. Frames move it, and so may the test.
    DateTime WallTime;
    /// Everything that was logged, at any level.
    std::vector<std::string> LogLines;

private:
    void OnLog(LogLevel level, const std::string& message);

    std::vector<std::string> _errors;
};

}  // namespace Tavo::Testing
