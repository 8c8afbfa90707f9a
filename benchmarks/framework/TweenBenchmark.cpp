/*
 * Measures a frame of the engine that carries thousands of looping position tweens and, as a
 * floor, the same motions in a plain loop. StartTweens and BareFrame both take their values from
 * Motion, so the two sides move alike. Tweens live on in the engine between frames, so TweenFrame
 * clears them away when it is done, while the figures leave theirs to end with the process they
 * are measured in.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunningEngine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/frame/Frame.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"

namespace Tavo::Bench {
namespace {

constexpr int Crowd = 10'000;
constexpr float FrameTime = 1.0f / 60;

struct Motion {
    // The index decides everything: index 9 goes from (9, 0, 0) to (0, 1, 9) in 1.5 seconds, as 9
    // % 7 is 2. Durations run from 1 to 2.5 seconds. To reads From, so From must stay declared
    // before it.
    explicit Motion(int index)
        : From(static_cast<float>(index), 0, 0), To(0, 1, From.X), Duration(1 + static_cast<float>(index % 7) / 4) {}

    Vector3 From;
    Vector3 To;
    float Duration;
    float Timer = 0;
    Vector3 Position;
};

void RunFrame() { Frame::Run(FrameTime); }

/// Starts that many looping tweens, each on an object of its own, and answers the objects' parent.
Ref<SceneObject> StartTweens(int count) {
    EnsureEngine();
    const auto crowd = SceneObject::Create("Crowd");
    for (int i = 0; i < count; ++i) {
        const Motion motion(i);
        const auto mover = SceneObject::Create("Mover", crowd->GetTransform())->GetTransform();
        SetLoopUnlimited(SetEase(Velora::LocalPosition(mover, motion.From, motion.To, motion.Duration),
                                 Velora::EaseType::InOutQuad));
    }
    // Takes the first frame of the new objects and tweens out of the timing.
    RunFrame();
    return crowd;
}

/// The same motions, eased and blended in one loop over one array.
std::function<void()> BareFrame(int count) {
    std::vector<Motion> motions;
    for (int i = 0; i < count; ++i) motions.emplace_back(i);
    // The closure owns its array, and `mutable` lets the timers move on from one call to the next.
    return [motions]() mutable {
        for (Motion& motion : motions) {
            // The timer can end up to a frame past the duration before it restarts. The easing
            // then yields slightly less than 1, so the position does not overshoot.
            motion.Timer = motion.Timer < motion.Duration ? motion.Timer + FrameTime : 0;
            const float t = motion.Timer / motion.Duration;
            // Quadratic in and out: t of 0.25 gives 0.125 and 0.75 gives 0.875, and the halves
            // meet at 0.5.
            const float factor = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
            motion.Position = motion.From + (motion.To - motion.From) * factor;
        }
        // Nothing reads the positions, so without this the compiler could drop the loop.
        benchmark::DoNotOptimize(motions.data());
    };
}

void TweenFrame(benchmark::State& state) {
    const auto crowd = StartTweens(static_cast<int>(state.range()));
    for (auto _ : state) RunFrame();
    state.SetComplexityN(state.range());
    // Tweens are stopped before the objects they move are destroyed, and one more untimed frame
    // runs before a larger crowd is built.
    Velora::StopAll();
    Destroy(crowd);
    RunFrame();
}
// Crowds of 10,000, 30,000 and 100,000 are fitted to a straight line, so steeper growth shows as a
// poor fit.
BENCHMARK(TweenFrame)->Arg(Crowd)->Arg(Crowd * 3)->Arg(Crowd * 10)->Complexity(benchmark::oN);

void TweenBareLoop(benchmark::State& state) {
    const auto frame = BareFrame(Crowd);
    for (auto _ : state) frame();
}
BENCHMARK(TweenBareLoop);

const Figure Ratio("tween_vs_bare", [] {
    StartTweens(Crowd);
    return TimeRatio(RunFrame, BareFrame(Crowd));
});

// Every frame also starts a short tween, so that the pools and the manager's sets turn over.
const Figure Allocations("warm_allocations", [] {
    StartTweens(Crowd);
    const auto marker = SceneObject::Create("Marker")->GetTransform();
    return WarmAllocations([&] {
        // At 60 frames a second this lasts about six frames, so some six of them overlap, and the
        // warm-up is long enough for old ones to end while new ones start.
        Velora::Scale(marker, 0, 1, 0.1f);
        RunFrame();
    });
});

}  // namespace
}  // namespace Tavo::Bench
