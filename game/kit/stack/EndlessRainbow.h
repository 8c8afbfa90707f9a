#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// One segment of a rainbow.
struct RainbowData {
    int Index = 0;
    Ref<Engine::Renderer> Renderer;
    Ref<SceneObject> Fx;
    float Value = 0;  ///< What reaching it is worth.

    static void Describe(TypeBuilder<RainbowData>& type);
};

/// A row of segments along world z that flash as something passes them.
class EndlessRainbow : public EntityBase {
public:
    Ref<Transform> StartPos;
    Ref<Transform> FollowDummy;    ///< Keeps up with the leading chip, for a camera to follow.
    Ref<Transform> RendererTrans;  ///< The renderers below it are the segments.
    int MaterialIndex = 0;
    std::string MaterialProperty;
    Vector2 MaterialValue;  ///< At rest, and lit.
    float Duration = 0;
    float StartValue = 1;
    float IntervalValue = 0.2f;
    List<RainbowData> RainbowList;
    AuthoredEvent<RainbowData> OnRainbow;

    void OnCreated() override;

    /// For authors: builds `RainbowList` anew from the renderers.
    void Cache();

    /// Flashes one segment; an index beyond either end means that end.
    void Animation(int index);
    /// Flashes each segment in turn as `trans` reaches it, in a routine of `holder`.
    void StartRainbowAnimation(Ref<EntityBase> holder, Ref<Transform> trans);

    static void Describe(TypeBuilder<EndlessRainbow>& type);

private:
    /// Static, because its holder may outlive the rainbow.
    static Routine RainbowCo(Ref<EndlessRainbow> rainbow, Ref<Transform> trans);
};

}  // namespace Tavo::Game
