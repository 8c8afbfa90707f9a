/*
 * Times one update of a stack that carries 200 items and sways as it moves, and counts the
 * allocations of warm updates. CarryFullLoad builds the stack once and returns the closure that
 * both the benchmark and the figure run.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunningEngine.h"
#include "game/kit/stack/StackList.h"

namespace Tavo::Bench {
namespace {

/// One frame of a stack that sways under the largest load of the game.
std::function<void()> CarryFullLoad() {
    EnsureEngine();
    const auto stack = SceneObject::Create("Stack")->AddComponent<Game::StackList>();
    stack->Grid = {2, 3};
    stack->Size = Vector3::One();
    stack->EnableInertia = true;
    stack->OffsetCurve = stack->HeightCurve = stack->RotateCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    stack->MaxOffset = stack->MaxHeight = stack->MaxRotate = stack->MaxDistance = 1;
    stack->EffectFrame = 10;
    stack->Init();
    for (int i = 0; i < 200; ++i) stack->Add(SceneObject::Create("Crate")->AddComponent<Game::EmptyEntity>(), false);
    return [=] {
        // The stack moves on at every run, so that later runs do not time one that has come to
        // rest.
        stack->SetPositionX(stack->PositionX() + 0.1f);
        // Calling the update directly keeps the rest of the engine's frame out of the result.
        stack->OnFrame();
    };
}

void StackSway(benchmark::State& state) {
    const auto work = CarryFullLoad();
    for (auto _ : state) work();
}
BENCHMARK(StackSway);

const Figure Allocations("warm_allocations", [] { return WarmAllocations(CarryFullLoad()); });

}  // namespace
}  // namespace Tavo::Bench
