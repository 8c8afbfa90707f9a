#pragma once

#include "engine/base/maths/LayerMask.h"
#include "game/kit/controls/PlayerControl.h"

namespace Tavo::inline Engine {
class LineRenderer;
class Spline;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Aims a shot like a slingshot: the finger drags back from the player and the shot points through the player, away
/// from the finger, along a preview that bounces off `ReflexLayer`. The shot itself is left to whoever listens.
class PlayerControlShoot : public PlayerControl {
public:
    Ref<SceneObject> TouchObj;  ///< Shown while a touch is followed.
    Ref<Engine::LineRenderer> LineRenderer;
    Ref<Spline> PreviewSpline;
    Ref<Transform> Arrow;  ///< At the preview's end, facing the shot.
    LayerMask TouchLayer;
    LayerMask ReflexLayer;
    float PreviewLength = 0;
    Vector3 PreviewOffset;  ///< Added to every preview point.
    Action OnShootStart = [] {};
    Delegate<void(Vector3)> OnShoot = [](Vector3) {};  ///< Each frame of aiming.
    Delegate<void(Vector3)> OnShootEnd = [](Vector3) {};
    Vector3 StartPosition;  ///< The player, at the height of the touched point.
    Vector3 TouchPosition;
    bool IsMouseDown = false;

    /// Zero while the finger is on the player.
    Vector3 Direction() const;

    PlayerControlMode ControlMode() const override { return PlayerControlMode::Shoot; }
    void InitComponent() override { ClearInput(); }
    void OnFrame() override;
    void UpdateImpl(float deltaTime) override;
    void ClearInput() override { IsMouseDown = false; }

    static List<Vector3> GetShootPath(Vector3 startPos, Vector3 direction, float distance, LayerMask reflexLayer,
                                      Vector3 offset = {});

    static void Describe(TypeBuilder<PlayerControlShoot>& type);

private:
    void RefreshPreview();
};

}  // namespace Tavo::Game
