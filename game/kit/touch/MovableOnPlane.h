#pragma once

#include "game/kit/touch/TouchArea.h"

namespace Tavo::Game {

/// Pans its target object against the finger's movement over the touched surface, scaled by the frame time, and
/// optionally keeps it inside a box.
class MovableOnPlane : public TouchArea {
public:
    float MoveSpeed = 1;
    bool ClampPos = false;
    Vector3 MinPos{-1, 0, -1};  ///< The box's corners, in the world.
    Vector3 MaxPos{1, 0, 1};

    Vector3 TargetStartPos;
    Vector3 TouchStartPos;
    Vector3 TouchEndPos;
    Vector3 TouchLastPos;

    void TouchStart() override;
    void TouchEnd() override;
    void Touching(Vector3 point) override;

    static void Describe(TypeBuilder<MovableOnPlane>& type);
};

}  // namespace Tavo::Game
