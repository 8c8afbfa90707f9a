// The whole game under load: a frame, a launch, and memory.

#include <chrono>
#include <ctime>

#include <fmt/format.h>
#include <sys/resource.h>

#include "benchmarks/game/BusyFarm.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/GlTime.h"
#include "engine/platform/system/Folders.h"
#include "engine/render/Graphics.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Bench {
namespace {

constexpr int WarmFrames = 40;
constexpr int MeasuredFrames = 400;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The game's own CPU time a frame, without the time inside GL calls: that of the frame that the given share of all
/// frames is as quick as.
double FrameMilliseconds(int scale, double share) {
    SetRasterising(false);
    Playtest::Session session({});
    session.Launch();
    CrowdTheFarm(session, scale);

    std::vector<double> times;
    const auto ownMilliseconds = [] { return ThreadMilliseconds() - GlMilliseconds(); };
    double last = ownMilliseconds();
    Mow(session, WarmFrames + MeasuredFrames, [&] {
        Graphics::RenderFrame();
        const double before = std::exchange(last, ownMilliseconds());
        times.push_back(last - before);
    });
    std::sort(times.begin() + WarmFrames, times.end());
    return times[WarmFrames + static_cast<std::size_t>(share * (MeasuredFrames - 1))];
}

/// Plays a late game without a picture, quits, and gives the process's peak resident megabytes.
double PlayLateGame(const std::filesystem::path& dataFolder) {
    Playtest::Options options;
    options.DataFolder = dataFolder;
    {
        Playtest::Session session(options);
        session.Launch();
        CrowdTheFarm(session, 1);
        Mow(session, 120, [] {});
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// From the start of furrow-playtest's process until it reports from the ready page, without a picture.
double LaunchMilliseconds() {
    const Testing::TempFolder data;
    PlayLateGame(data.Path());
    const auto script = data.Write("script", "wait 0.05\nstate\n");
    const std::string command = fmt::format("'{}' --data '{}' '{}'", (Folders::Program() / "furrow-playtest").string(),
                                            data.Path().string(), script.string());

    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    char state[256] = {};
    if (!output || !std::fgets(state, sizeof state, output.get())) return NAN;
    if (std::string_view(state).find("UIReady") == std::string_view::npos) return NAN;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const Figure Frame("frame_p99_ms", [] { return FrameMilliseconds(1, 0.99); });
const Figure Growth("frame_growth_4x", [] {
    return MeasureInChild([] { return FrameMilliseconds(4, 0.5); }) /
           MeasureInChild([] { return FrameMilliseconds(1, 0.5); });
});
const Figure Launch("launch_ms", LaunchMilliseconds);
const Figure Memory("memory_mb", [] { return PlayLateGame({}); });

}  // namespace
}  // namespace Tavo::Bench
