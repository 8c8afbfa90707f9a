/*
 * Starts the engine for each test and stops it afterwards, moving its clocks by hand so that runs
 * repeat exactly. `OnLog` collects errors, which the destructor expects to have been taken.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/base/Numeric.h"
#include "engine/platform/system/RealTime.h"
#include "engine/scene/frame/Frame.h"

namespace Tavo::Testing {

EngineTest::EngineTest() : WallTime(2024, 5, 15, 12, 0, 0, 0, DateTimeKind::Utc) {
    // Listening begins before the engine starts and ends after it stops, so errors from both
    // count.
    Logger::AddListener({this, &EngineTest::OnLog});
    RealTime::Set(0);

    StartupOptions options;
    options.DataFolder = DataFolder.Path();
    options.Seed = 1;
    options.WallClock = [this] { return WallTime; };
    options.TimeZone = "UTC";
    options.Culture = "";
    StartEngine(options);
}

EngineTest::~EngineTest() {
    StopEngine();
    Logger::RemoveListener({this, &EngineTest::OnLog});
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::RunFrames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) {
        // Both clocks move before the frame runs, so its code already sees the new time.
        RealTime::Set(RealTime::Seconds() + frameTime);
        WallTime = WallTime.AddTicks(RoundTo<std::int64_t>(double{frameTime} * TimeSpan::TicksPerSecond));
        Frame::Run(frameTime);
    }
}

// Rounded to whole frames: half a second is 30.
void EngineTest::RunSeconds(float seconds) { RunFrames(RoundTo(seconds / FrameTime)); }

void EngineTest::WriteAsset(const std::filesystem::path& name, std::string_view content) {
    DataFolder.Write("assets" / name, content);
    Resources::AddFolder(DataFolder.Path() / "assets");
}

// Empties the list, so that errors a test expected do not fail it at the end.
std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(_errors, {}); }

void EngineTest::OnLog(LogLevel level, const std::string& message) {
    LogLines.push_back(message);
    if (level == LogLevel::Error) _errors.push_back(message);
}

}  // namespace Tavo::Testing
