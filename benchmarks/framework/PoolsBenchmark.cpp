/*
 * Times one spawn and despawn through the default pool and counts what it allocates once warm.
 * SpawnAndGiveBack does the setup and returns a closure that keeps the pool, the original and the
 * parent by value, since its locals are gone by the time the work runs.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunningEngine.h"
#include "framework/runtime/events/ScriptListener.h"
#include "framework/runtime/pool/PoolManager.h"

namespace Tavo::Bench {
namespace {

class Crate : public Events::ScriptListener {
public:
    void OnFrame() override {}
};

/// Work that spawns a scripted object with a child under a parent, and gives it back.
std::function<void()> SpawnAndGiveBack() {
    EnsureEngine();
    const auto original = SceneObject::CreateOutsideScene("Crate")->AddComponent<Crate>();
    SceneObject::Create("Model", original->GetTransform());
    const auto field = SceneObject::Create("Field")->GetTransform();
    const auto pool = Pool::PoolManager::Ins()->Default();
    // Each copy goes back before the next is spawned, so this work has at most one out at a time,
    // well within the 20 loaded here.
    pool->PreLoad(original, 20);
    return [=] { pool->DeSpawn(pool->Spawn(original, field, {1, 0, 2})); };
}

void PoolRoundTrip(benchmark::State& state) {
    const auto work = SpawnAndGiveBack();
    for (auto _ : state) work();
}
BENCHMARK(PoolRoundTrip);

const Figure Allocations("warm_allocations", [] { return WarmAllocations(SpawnAndGiveBack()); });

}  // namespace
}  // namespace Tavo::Bench
