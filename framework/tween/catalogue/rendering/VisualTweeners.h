/*
 * Most types here just bind a member of a component, and their base does the reading and writing.
 * Two keep state of their own: the blend shape tweener holds an index, and the particle tweener
 * holds a seed that its replays share until the next draw. The factory lines at the end turn each
 * type into calls that play it.
 */
#pragma once

// Lines, trails, sprites, videos, blend shapes and particles.

#include "engine/render/VideoPlayer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

// The start and the end of a line are separate members, so they can be tweened side by side
// without touching each other.
struct TweenLineRendererStartColor : BoundTweener<LineRenderer, &LineRenderer::StartColor> {};
struct TweenLineRendererEndColor : BoundTweener<LineRenderer, &LineRenderer::EndColor> {};
struct TweenLineRendererStartWidth : BoundTweener<LineRenderer, &LineRenderer::StartWidth> {};
struct TweenLineRendererEndWidth : BoundTweener<LineRenderer, &LineRenderer::EndWidth> {};
struct TweenTrailRendererStartWidth : BoundTweener<TrailRenderer, &TrailRenderer::StartWidth> {};
struct TweenTrailRendererEndWidth : BoundTweener<TrailRenderer, &TrailRenderer::EndWidth> {};
struct TweenTrailRendererTime : BoundTweener<TrailRenderer, &TrailRenderer::Time> {};
struct TweenSpriteColor : BoundTweener<SpriteRenderer, &SpriteRenderer::Color> {};
// Reaches the alpha through the same color that TweenSpriteColor writes. Played together on one
// sprite, the two compete for the alpha.
struct TweenSpriteAlpha : AccessTweener<AlphaAccess<MemberAccess<SpriteRenderer, &SpriteRenderer::Color>>> {};
struct TweenVideoPlaybackSpeed : BoundTweener<VideoPlayer, &VideoPlayer::PlaybackSpeed> {};

struct TweenBlendShapeWeight : TweenValueFloat<SkinnedMeshRenderer> {
    int BlendShapeIndex = 0;  ///< -1 after `Reset`, which no mesh has.

    // Reads and writes both use the index, so changing it while the tween plays moves the
    // animation to another shape and leaves the earlier one at its last weight.
    TweenBlendShapeWeight& SetBlendShapeIndex(int index);
    float Value() override { return Target->GetBlendShapeWeight(BlendShapeIndex); }
    void SetValue(const float& value) override { Target->SetBlendShapeWeight(BlendShapeIndex, value); }
    void Reset() override;

    static void Describe(TypeBuilder<TweenBlendShapeWeight>& type);
};

/// Shows the system as it is so many seconds after its start. Every sample replays it, so later ones cost more.
class TweenParticleSystemNormalizedTime : public StoringTweener<ParticleSystem, float> {
public:
    bool RandStart = true;  ///< Without it, every play shows the same particles.
    // Passed to every pause, stop, play and simulate call, so child systems are replayed in step
    // with the target. When it is off they are left alone.
    bool WithChildren = true;

    // Needs a Target. The time counts from the start and not from the last sample, so it may run
    // backwards: 3 and then 1 shows the state at 1.
    void Playback(float time);
    void SetValue(const float& value) override;
    // Settles the seed for the samples that follow; replays made before it use the previous one.
    void PrepareSample() override;
    void StopSample() override;
    // True because stopping has an effect here: it clears the particles.
    bool ActsOnStopSample() const override { return true; }
    void Reset() override;

    static void Describe(TypeBuilder<TweenParticleSystemNormalizedTime>& type);

private:
    // Needs a Target, which StopSample checks before it calls this. Live particles are dropped
    // too, so none from an earlier replay is left in the next.
    void StopAndClear();

    // Tells a drawn seed from the initial 0, since 0 can also be drawn.
    bool _hasSeed = false;
    // A whole number from 0 to 10000 once drawn, as the fraction is cut off.
    std::uint32_t _seed = 0;
};

// Color members use the color form of the factory. The blend shape factory takes the index as a
// further parameter, because the tweener starts without a usable one.
TAVO_COLOR_TWEEN_FACTORY(TweenLineRendererStartColor, StartColor, LineRendererExtension, TweenStartColor)
TAVO_COLOR_TWEEN_FACTORY(TweenLineRendererEndColor, EndColor, LineRendererExtension, TweenEndColor)
TAVO_TWEEN_FACTORY(TweenLineRendererStartWidth, StartWidth, LineRendererExtension, TweenStartWidth)
TAVO_TWEEN_FACTORY(TweenLineRendererEndWidth, EndWidth, LineRendererExtension, TweenEndWidth)
TAVO_TWEEN_FACTORY(TweenTrailRendererStartWidth, StartWidth, TrailRendererExtension, TweenStartWidth)
TAVO_TWEEN_FACTORY(TweenTrailRendererEndWidth, EndWidth, TrailRendererExtension, TweenEndWidth)
TAVO_TWEEN_FACTORY(TweenTrailRendererTime, Time, TrailRendererExtension, TweenTime)
TAVO_COLOR_TWEEN_FACTORY(TweenSpriteColor, Color, SpriteRendererExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenSpriteAlpha, Alpha, SpriteRendererExtension, TweenAlpha)
TAVO_TWEEN_FACTORY(TweenVideoPlaybackSpeed, PlaybackSpeed, VideoPlayerExtension, TweenPlaybackSpeed)
TAVO_TWEEN_FACTORY_WITH(TweenBlendShapeWeight, BlendShapeWeight, SkinnedMeshRendererExtension, TweenBlendShapeWeight,
                        (int blendShapeIndex), (), tweener.SetBlendShapeIndex(blendShapeIndex))
TAVO_TWEEN_FACTORY(TweenParticleSystemNormalizedTime, NormalizedTime, TweenParticleSystemExtension, TweenNormalizedTime)

}  // namespace Tavo::Velora
