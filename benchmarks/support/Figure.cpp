/*
 * Collects the figures that other sources declare and measures each in a forked child, so that the
 * state one leaves behind cannot reach the next. Figure constructors fill the registry during
 * static initialisation, and PrintSummary walks it by name. A child that fails turns into
 * not-a-number, which passes through the sum into the summary's result.
 */
#include "benchmarks/support/Figure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/support/RunningEngine.h"

namespace Tavo::Bench {
namespace {

// Being local, the map is created on first use, whichever source registers first. Its keys are
// views, so a name must outlive the map, as a string literal does.
auto& Figures() {
    static std::map<std::string_view, std::vector<std::function<double()>>> figures;
    return figures;
}

double SecondsOf(const std::function<void()>& work, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

bool RunInChild(void* result, std::size_t size, const std::function<void(void*)>& work) {
    // The mapping is shared, so the parent sees what the child writes; ordinary memory would be
    // copied at the fork.
    void* page = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return false;

    // Text still buffered at the fork would be written out by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // Standard output carries the figures and nothing else.
        work(page);
        ReleaseEngine();
        // Ends the child here, so it does not return into the caller and carry on with the
        // parent's work.
        std::exit(EXIT_SUCCESS);
    }
    // Stays -1 when the fork fails, which then counts as a failure like a crash or a nonzero exit.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    if (status == 0) std::memcpy(result, page, size);
    munmap(page, size);
    return status == 0;
}

double MeasureInChild(const std::function<double()>& measure) { return RunInChild(measure).value_or(NAN); }

Figure::Figure(std::string_view name, std::function<double()> measure) {
    Figures()[name].push_back(std::move(measure));
}

bool PrintSummary(std::string_view prefix) {
    bool isComplete = true;
    for (const auto& [name, measures] : Figures()) {
        if (!name.starts_with(prefix)) continue;
        double sum = 0;
        for (const auto& measure : measures) sum += MeasureInChild(measure);
        fmt::print("{} {}\n", name, std::round(sum * 1000) / 1000);
        // One failed measure makes the whole sum not-a-number, even if others of the same name
        // worked.
        isComplete &= !std::isnan(sum);
    }
    return isComplete;
}

double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline) {
    constexpr int Rounds = 40;
    constexpr double ShortestRound = 0.002;
    // Doubles until a round of the baseline is long enough to time: at 0.3 ms a run it stops at 8
    // runs, or 2.4 ms.
    int runs = 1;
    while (SecondsOf(baseline, runs) < ShortestRound) runs *= 2;

    double bestWork = INFINITY, bestBaseline = INFINITY;
    for (int round = 0; round < Rounds; ++round) {
        bestWork = std::min(bestWork, SecondsOf(work, runs));
        bestBaseline = std::min(bestBaseline, SecondsOf(baseline, runs));
    }
    // Both bests cover the same number of runs, so the count cancels out.
    return bestWork / bestBaseline;
}

}  // namespace Tavo::Bench
