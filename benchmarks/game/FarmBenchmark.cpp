// The whole game under load: a frame, a launch, and memory.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "benchmarks/game/BusyFarm.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/GlTime.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/platform/system/Folders.h"
#include "engine/render/Graphics.h"
#include "engine/scene/frame/Frame.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Bench {
namespace {

constexpr int WarmFrames = 40;
constexpr int MeasuredFrames = 400;
constexpr int Replays = 3;

double WallMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The game's own time in each of the measured frames, and in what came after the drawing: the end-of-frame routines,
/// the saving stage and the store's commit. It is the time outside the GL calls by the monotonic clock, so a wait for
/// the store's writer counts, as it holds the frame up; a frame in which another process took the core counts more
/// than its own, which the replays take out. Frames that committed are told apart.
struct FrameTimes {
    std::array<double, MeasuredFrames> Whole{}, Tail{};
    std::array<bool, MeasuredFrames> Commits{};

    double Share(double share) const {
        std::array<double, MeasuredFrames> sorted = Whole;
        std::ranges::sort(sorted);
        return sorted[static_cast<std::size_t>(share * (MeasuredFrames - 1))];
    }
};

FrameTimes MeasureFrames(int scale) {
    SetRasterising(false);
    Playtest::Session session({});
    session.Launch();
    CrowdTheFarm(session, scale);

    FrameTimes times;
    const auto ownMilliseconds = [] { return WallMilliseconds() - GlMilliseconds(); };
    double last = ownMilliseconds(), drawn = 0;
    bool commits = false;
    Frame::Subscribe(FrameStage::Drawing, [&] { drawn = ownMilliseconds(); });
    Frame::Subscribe(FrameStage::Saving, [&] { commits = KeyValueStore::IsCommitDue(); });
    int frame = 0;
    Mow(session, WarmFrames + MeasuredFrames, [&] {
        Graphics::RenderFrame();
        const double before = std::exchange(last, ownMilliseconds());
        const int measured = frame++ - WarmFrames;
        if (measured < 0) return;
        times.Whole[measured] = last - before;
        times.Tail[measured] = last - drawn;
        times.Commits[measured] = std::exchange(commits, false);
    });
    return times;
}

/// The frames of `MeasureFrames` at each of `scales`, played `Replays` times, each time in a process of its own and
/// the scales by turns. The crowd comes from one seed, so every play does the same work frame for frame, and a
/// frame's least time over the plays is its own cost with little of the machine's other load in it. Whether a frame
/// commits can differ by one frame between plays (a commit that is still being written puts the next one off), so a
/// frame that committed in any play counts as committing, with the least time of the plays in which it did.
std::vector<FrameTimes> LeastOfReplays(std::initializer_list<int> scales) {
    std::vector<FrameTimes> least(scales.size());
    for (int replay = 0; replay < Replays; ++replay) {
        for (std::size_t index = 0; index < scales.size(); ++index) {
            const int scale = scales.begin()[index];
            const std::optional<FrameTimes> play = RunInChild<FrameTimes>([scale] { return MeasureFrames(scale); });
            if (!play) throw std::runtime_error(fmt::format("A play of scale {} failed", scale));
            FrameTimes& kept = least[index];
            for (std::size_t frame = 0; frame < MeasuredFrames; ++frame) {
                const bool isSame = play->Commits[frame] == kept.Commits[frame];
                if (replay > 0 && !(isSame ? play->Whole[frame] < kept.Whole[frame] : play->Commits[frame])) continue;
                kept.Whole[frame] = play->Whole[frame];
                kept.Tail[frame] = play->Tail[frame];
                kept.Commits[frame] = play->Commits[frame];
            }
        }
    }
    return least;
}

/// The extra time of the frames that committed, after the drawing, over that of the others: the median of each.
double SaveMilliseconds() {
    const FrameTimes times = LeastOfReplays({1})[0];
    std::vector<double> saving, other;
    for (std::size_t i = 0; i < MeasuredFrames; ++i) (times.Commits[i] ? saving : other).push_back(times.Tail[i]);
    if (saving.empty()) return NAN;
    const auto median = [](std::vector<double> values) {
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    };
    return median(saving) - median(other);
}

/// The longest of the frames that committed.
double LongestSavingFrame() {
    const FrameTimes times = LeastOfReplays({1})[0];
    double longest = NAN;
    for (std::size_t i = 0; i < MeasuredFrames; ++i)
        if (times.Commits[i]) longest = std::isnan(longest) ? times.Whole[i] : std::max(longest, times.Whole[i]);
    return longest;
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

/// The measured frames of the busy farm once, for profiles: `valgrind --tool=callgrind` counts a save's own
/// instructions in `SaveManager::KeepMoment` and `KeyValueStore::EndFrame`.
void MowBusyFarm(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MeasureFrames(1).Share(0.5));
}
BENCHMARK(MowBusyFarm)->Iterations(1)->Unit(benchmark::kMillisecond);

const Figure Frame("frame_p99_ms", [] { return LeastOfReplays({1})[0].Share(0.99); });
const Figure Growth("frame_growth_4x", [] {
    const std::vector<FrameTimes> least = LeastOfReplays({4, 1});
    return least[0].Share(0.5) / least[1].Share(0.5);
});
const Figure Save("save_ms", SaveMilliseconds);
const Figure SavingFrame("frame_saving_max_ms", LongestSavingFrame);
const Figure Launch("launch_ms", LaunchMilliseconds);
const Figure Memory("memory_mb", [] { return PlayLateGame({}); });

}  // namespace
}  // namespace Tavo::Bench
