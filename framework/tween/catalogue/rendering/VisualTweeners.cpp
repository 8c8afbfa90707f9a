/*
 * Holds the code of the tweeners that need more than a bound member, and registers the whole
 * family. A blend shape weight needs an index beside its target. The particle tweener rebuilds its
 * system for each sample: `PrepareSample` settles the seed, `SetValue` stores the time and replays
 * up to it, and `StopSample` clears the particles.
 */
#include "framework/tween/catalogue/rendering/VisualTweeners.h"

#include "engine/base/random/Random.h"
#include "engine/scene/frame/Application.h"
#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

TweenBlendShapeWeight& TweenBlendShapeWeight::SetBlendShapeIndex(int index) {
    BlendShapeIndex = index;
    return *this;
}

// The default end is a weight of 100. The index names no shape afterwards, so SetBlendShapeIndex
// has to be called before a weight is read or written.
void TweenBlendShapeWeight::Reset() {
    TweenValueFloat<SkinnedMeshRenderer>::Reset();
    To.Reset(100);
    BlendShapeIndex = -1;
}

void TweenBlendShapeWeight::Describe(TypeBuilder<TweenBlendShapeWeight>& type) {
    type.Base<TweenValueFloat<SkinnedMeshRenderer>>().Field("BlendShapeIndex", &TweenBlendShapeWeight::BlendShapeIndex);
}

void TweenParticleSystemNormalizedTime::Playback(float time) {
    // The simulation below runs with restart off, so this clear is what takes the system back to
    // its start. Without it, a sample at 2 seconds would add two seconds to what is already there.
    StopAndClear();
    Target->UseAutoRandomSeed = RandStart;
    Target->RandomSeed = _seed;
    Target->Play(WithChildren);
    Target->Simulate(time, WithChildren, /*restart=*/false, /*fixedTimeStep=*/false);
    Target->Play(WithChildren);
}

void TweenParticleSystemNormalizedTime::SetValue(const float& value) {
    // The base keeps the sample first, and the replay then shows it.
    StoringTweener::SetValue(value);
    Playback(value);
}

void TweenParticleSystemNormalizedTime::PrepareSample() {
    StoringTweener::PrepareSample();
    // Seeds are drawn in play mode alone. With RandStart each prepare draws a new one; without it
    // the first draw stays until `Reset`. Outside play mode the seed keeps its last number, 0 if
    // none was drawn.
    if (!Application::IsPlaying() || (_hasSeed && !RandStart)) return;
    _seed = static_cast<std::uint32_t>(Random::Range(0.0f, 10000.0f));
    _hasSeed = true;
}

void TweenParticleSystemNormalizedTime::StopSample() {
    StoringTweener::StopSample();
    if (Target) StopAndClear();  // It may have been destroyed along with the player.
}

void TweenParticleSystemNormalizedTime::StopAndClear() {
    Target->Pause(WithChildren);
    Target->Stop(WithChildren, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void TweenParticleSystemNormalizedTime::Reset() {
    StoringTweener::Reset();
    // Goes to the base on purpose: the override would also replay the particles, which needs a
    // Target.
    StoringTweener::SetValue(0);
    RandStart = WithChildren = true;
    // Lets the next prepare draw again even with RandStart off. The old number stays in `_seed`
    // until then.
    _hasSeed = false;
}

void TweenParticleSystemNormalizedTime::Describe(TypeBuilder<TweenParticleSystemNormalizedTime>& type) {
    // The seed and its flag are left out, as they belong to a single run and are drawn again after
    // a reset.
    type.Base<TweenValueFloat<ParticleSystem>>()
        .Field("RandStart", &TweenParticleSystemNormalizedTime::RandStart)
        .Field("WithChildren", &TweenParticleSystemNormalizedTime::WithChildren);
}

void RegisterVisualTweeners() {
    // clang-format off
    RegisterTweeners("Renderer", {
        {TypeOf<TweenLineRendererStartColor>(), "Start Color"},
        {TypeOf<TweenLineRendererEndColor>(), "End Color"},
        {TypeOf<TweenLineRendererStartWidth>(), "Start Width"},
        {TypeOf<TweenLineRendererEndWidth>(), "End Width"},
        {TypeOf<TweenTrailRendererStartWidth>(), "Start Width"},
        {TypeOf<TweenTrailRendererEndWidth>(), "End Width"},
        {TypeOf<TweenTrailRendererTime>(), "Time"},
        {TypeOf<TweenSpriteColor>(), "Color"},
        {TypeOf<TweenSpriteAlpha>(), "Alpha"},
        {TypeOf<TweenVideoPlaybackSpeed>(), "Playback Speed"},
        {TypeOf<TweenBlendShapeWeight>(), "Blend Shape Weight"},
        {TypeOf<TweenParticleSystemNormalizedTime>(), "Normalized Time"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
