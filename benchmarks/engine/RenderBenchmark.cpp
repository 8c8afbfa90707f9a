#include <benchmark/benchmark.h>

#include "benchmarks/support/RunningEngine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/frame/Frame.h"

namespace Tavo {
namespace {

/// A whole frame of a scene at the farm's budget, at 540 x 960. Run it from the project's root.
void DrawMeadow(benchmark::State& state) {
    Bench::EnsureEngine();
    Resources::AddFolder("benchmarks/assets");
    Resources::LoadScene("Meadow");
    const Ref<Camera> camera = Camera::Main();
    camera->TargetTexture = MakeShared<RenderTexture>(540, 960);
    const auto drawFrame = [&] {
        Frame::Run(1.0f / 60);
        camera->Render();
        camera->TargetTexture->ReadBitmap();  // Waits until the picture is finished.
    };
    drawFrame();  // Compiles the shaders.
    for (auto _ : state) drawFrame();
    state.counters["draw calls"] = Graphics::Stats().DrawCalls;
    state.counters["triangles"] = Graphics::Stats().Triangles;
}
BENCHMARK(DrawMeadow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Tavo
