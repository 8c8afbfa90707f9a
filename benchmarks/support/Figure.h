#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Tavo::Bench {

/// One line of `furrow-bench --summary`, declared at file scope beside the benchmarks that it sums up:
///
///     const Figure Ratio("events_vs_sigc", [] { return TimeRatio(Dispatch, Emit); });
///
/// Each is measured in a process of its own, so it may start the engine or the game as it likes. Figures that share a
/// name are added up.
struct Figure {
    Figure(std::string_view name, std::function<double()> measure);
};

/// Runs `measure` in a process of its own; not-a-number when that fails.
double MeasureInChild(const std::function<double()>& measure);

/// Runs `work` in a process of its own, which writes its result into the `size` bytes at `result`; false when that
/// fails.
bool RunInChild(void* result, std::size_t size, const std::function<void(void*)>& work);

/// Runs `measure` in a process of its own and gives what it returned; nothing when that fails. The result comes back
/// through shared memory, so it is of a type that is copied byte for byte.
template <class Result>
requires std::is_trivially_copyable_v<Result> std::optional<Result> RunInChild(const std::function<Result()>& measure) {
    Result result;
    if (!RunInChild(&result, sizeof result, [&](void* into) { *static_cast<Result*>(into) = measure(); }))
        return std::nullopt;
    return result;
}

/// Prints `name value` for each figure whose name begins so, by name. False when one could not be measured.
bool PrintSummary(std::string_view prefix);

/// How many times as long `work` takes as `baseline`. The two are timed in turns, and the best round of each counts,
/// so that other load on the machine hardly shows.
double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline);

}  // namespace Tavo::Bench
