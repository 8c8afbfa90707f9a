/*
 * Times whole frames of the engine while a body with a box collider circles through a grid of
 * sphere triggers. The scene is built once, outside the timed loop, and everything in it hangs
 * under one parent. Destroying that parent at the end leaves nothing behind for the next call, as
 * the library may call the function several times to settle its iteration count.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/support/RunningEngine.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/scene/frame/Frame.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::Bench {
namespace {

/// One physics step, with the frame around it, of a body that circles through 2,000 resting triggers.
void StepAmongRestingTriggers(benchmark::State& state) {
    EnsureEngine();
    const auto field = SceneObject::Create("Field");
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 50; ++column) {
            const auto product = SceneObject::Create("Product", field->GetTransform());
            // Triggers stand one unit apart, with x from -25 to 24 and z from -20 to 19, so a
            // circle of radius 15 stays inside the grid.
            product->GetTransform()->SetPosition(Vector3(column - 25.0f, 0, row - 20.0f));
            product->AddComponent<SphereCollider>()->SetIsTrigger(true);
        }
    }
    const auto body = SceneObject::Create("Train", field->GetTransform())->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->GetSceneObject()->AddComponent<BoxCollider>()->SetSize({2, 1, 3});

    float angle = 0;
    for (auto _ : state) {
        // At radius 15 this moves the body about 0.15 units a frame, and a full circle takes about
        // 628 iterations.
        angle += 0.01f;
        body->SetPosition(Vector3(std::sin(angle), 0, std::cos(angle)) * 15);
        Frame::Run(Time::FixedDeltaTime);
    }
    DestroyImmediate(field);
}
BENCHMARK(StepAmongRestingTriggers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo::Bench
