#pragma once

#include <optional>

#include "engine/base/maths/LayerMask.h"
#include "game/kit/controls/PlayerControl.h"

namespace Tavo::Game {

/// Steers freely over the ground, in the direction from where the finger came down to where it is: up the screen is
/// world +z. The length of the drag does not matter.
///
/// The player only turns on the spot unless `ClampPosQuad` or `ClampPosWithLayer` is set.
class PlayerControlOmnidirectional : public PlayerControl {
public:
    bool FixedStartPoint = true;  ///< If not, the anchor is dragged along behind the finger.
    bool ClampPosQuad = false;    ///< Keeps the player inside the box between the next two corners.
    Vector3 ClampMinPos;
    Vector3 ClampMaxPos;
    bool ClampPosWithLayer = false;  ///< Drops any step that would end with no `WalkLayer` collider below.
    LayerMask WalkLayer;
    /// Colliders on these layers are solid ground that the player's footprint does not enter: a step into one keeps
    /// only its part along the edge if it is a glancing one (or one caught on a corner), or goes as far as the edge,
    /// and a turn that would swing the footprint into one is made smaller, or backs away from where the player is
    /// steering, or waits until the player has slid clear. A player already inside may move freely, so it never sticks.
    LayerMask SolidLayer;
    /// The footprint: a box in the player's own space, which turns with it. With no size, it is the position alone.
    Vector3 SolidCenter;
    Vector3 SolidSize;

    PlayerControlMode ControlMode() const override { return PlayerControlMode::Omnidirectional; }

    void InitComponent() override {
        ClearInput();
        _pressedWhileHeld.reset();
    }
    void OnFrame() override;
    void UpdateImpl(float deltaTime) override;
    void ClearInput() override { _isMouseDown = false; }
    bool IsTouchHeld() const override { return _isMouseDown; }

    static void Describe(TypeBuilder<PlayerControlOmnidirectional>& type);

private:
    struct Pose {
        Vector3 Position;
        Vector3 Forward;
    };

    void StepTo(Vector3 target, Vector3 heading);
    /// The nearest to the step and the turn that keeps the footprint off solid ground.
    Pose KeepOffSolid(Vector3 target, Vector3 heading) const;
    /// Where the box, when it is kept to, holds the position.
    Vector3 InBox(Vector3 position) const;
    bool IsOnSolid(const Pose& pose) const;

    float _checkDistance = 100;  ///< How many pixels a moving anchor may lag behind the finger.
    Vector2 _lastMousePosition;  ///< The anchor.
    bool _isMouseDown = false;
    std::optional<Vector2> _pressedWhileHeld;  ///< Where a finger still down came down while input was off.
};

}  // namespace Tavo::Game
