#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/base/maths/Vector2.h"
#include "engine/base/time/TimeSpan.h"
#include "engine/platform/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "tests/playtest/Options.h"
#include "tests/playtest/farm/Milestones.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Playtest {

/// One run of the game without a display, on a clock that moves only when it is told to, and the finger that plays it.
/// The same seed and the same calls give the same run.
class Session {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Session(Options options);
    /// Quits the game as closing its window would.
    ~Session();

    /// Starts the game and runs its first frame, unless that has been done.
    void Launch();
    /// Seconds since the launch.
    double Time() const { return static_cast<double>(_frameCount) / FramesPerSecond; }
    const Milestones& Firsts() const { return _firsts; }

    /// While the game is paused only the clocks move.
    void RunFrame();
    void Wait(double seconds);
    void SetPaused(bool isPaused);
    /// Real time stays. Before the launch this is time spent away from the game.
    void MoveWallClock(TimeSpan span);

    // Each of these runs the frames that it needs. Points are in pixels from the screen's bottom left.
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, double seconds);
    /// Taps the centre of an interface object, and so reaches whatever lies on top there.
    void Click(Ref<SceneNode> target);
    void TapKey(KeyCode key);

    /// The first active interface object of that name, or whose path ends in "Parent/Name"; else null.
    static Ref<SceneObject> FindInterfaceObject(std::string_view name);

private:
    void RestoreWallClock();
    void NoteWallClock() const;
    /// Before the store commits what the game has saved.
    void NoteState();
    void NoteClock();

    Options _options;
    std::optional<Testing::TempFolder> _temporaryData;
    /// In UTC; before the launch, only what it has been moved by. Other threads read it.
    std::atomic<std::int64_t> _wallTicks = 0;
    Milestones _firsts;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _notes{nullptr, std::fclose};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _clock{nullptr, std::fclose};
    std::int64_t _frameCount = 0;
    bool _isLaunched = false;
    bool _hasWallClock = false;
};

}  // namespace Tavo::Playtest
