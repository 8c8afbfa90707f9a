/*
 * Drops a pooled mark under a rear wheel once that wheel has travelled far enough from its
 * previous mark, then lets a routine per mark wait, fade it and return it to the pool. The two
 * wheels are measured separately. Because marks are reused, the colour saved at creation is put
 * back at each spawn.
 */
#include "game/kit/transport/TireTrackGenerator.h"

#include "engine/base/Logger.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/routines/Waits.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Game {

void TireTrack::OnCreated() {
    EntityBase::OnCreated();
    if (Renderer && Renderer->Material()) OriginalColor = Renderer->Material()->Color();
}

void TireTrack::Init() {
    // A mark returns to the pool with its alpha used up, so without this a reused one would appear
    // invisible.
    if (Renderer && Renderer->Material()) Renderer->Material()->SetColor(OriginalColor);
}

void TireTrackGenerator::OnStarted() {
    // Measuring starts where the wheels stand, so nothing is dropped until one has moved by the
    // spacing.
    _lastLeftWheelPosition = rearLeftWheel->Position();
    _lastRightWheelPosition = rearRightWheel->Position();
}

void TireTrackGenerator::GenerateTireTracks() {
    const auto follow = [this](Vector3 wheel, Vector3& lastMark) {
        // Measured from the last mark, not the last frame, so slow movement adds up: at 0.3 a
        // frame and a spacing of 0.5, the second frame leaves a mark at 0.6.
        if (Vector3::Distance(wheel, lastMark) < trackSpacing) return;
        GenerateTireTrack(wheel);
        lastMark = wheel;
    };
    follow(rearLeftWheel->Position(), _lastLeftWheelPosition);
    follow(rearRightWheel->Position(), _lastRightWheelPosition);
}

void TireTrackGenerator::GenerateTireTrack(Vector3 position) {
    const Ref<TireTrack> mark = GamePool()->Spawn(tireTrackTemplate);
    mark->SetPosition(position);
    mark->SetEulerAngles({0, EulerAnglesY(), 0});
    mark->Init();
    StartRoutine(FadeAndDestroy(mark, tireTrackLifetime, fadeDuration));
}

Routine TireTrackGenerator::FadeAndDestroy(Ref<TireTrack> mark, float lifetime, float fadeSeconds) {
    // The fade is part of the lifetime: 10 seconds with a fade of 2 waits for 8.
    co_await WaitForSeconds(lifetime - fadeSeconds);
    if (!mark) co_return;
    if (!mark->Renderer) {
        Logger::Error("TireTrack object is missing Renderer component.");
        co_return;
    }

    const Shared<Material> material = mark->Renderer->Material();
    const float fadeSpeed = 1 / fadeSeconds;
    for (Color color = material->Color(); color.A > 0;) {
        color.A -= Time::DeltaTime() * fadeSpeed;
        material->SetColor(color);
        co_await NextFrame{};
    }
    GamePool()->DeSpawn(mark);
}

void TireTrackGenerator::Describe(TypeBuilder<TireTrackGenerator>& type) {
    type.Base<EntityBase>()
        .Field("tireTrackTemplate", &TireTrackGenerator::tireTrackTemplate)
        .Field("rearLeftWheel", &TireTrackGenerator::rearLeftWheel)
        .Field("rearRightWheel", &TireTrackGenerator::rearRightWheel)
        .Field("trackSpacing", &TireTrackGenerator::trackSpacing)
        .Field("tireTrackLifetime", &TireTrackGenerator::tireTrackLifetime)
        .Field("fadeDuration", &TireTrackGenerator::fadeDuration);
}

}  // namespace Tavo::Game
