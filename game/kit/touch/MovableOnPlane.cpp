/*
 * Moves the target by the finger's step since the last point, which TouchArea supplies, in the
 * opposite direction.
 */
#include "game/kit/touch/MovableOnPlane.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/maths/util/Vectors.h"

namespace Tavo::Game {

void MovableOnPlane::TouchStart() {
    TouchArea::TouchStart();
    // OnFrame sets CurrentTouchPos before it starts a touch, so the first call of Touching sees a
    // step of zero.
    TouchStartPos = TouchLastPos = CurrentTouchPos;
    TargetStartPos = TargetObject->GetTransform()->Position();
}

void MovableOnPlane::TouchEnd() {
    TouchArea::TouchEnd();
    TouchEndPos = TouchLastPos = CurrentTouchPos;
}

void MovableOnPlane::Touching(Vector3 point) {
    TouchArea::Touching(point);
    const Ref<Transform> target = TargetObject->GetTransform();
    // With a speed of 50 and a frame of 0.02 seconds the factor is 1, so a finger step of 2 along
    // X shifts the target by -2.
    Vector3 position = target->Position() - (point - TouchLastPos) * MoveSpeed * DeltaTime();
    TouchLastPos = point;
    if (ClampPos) position = Maths::MathUtil::Clamp(position, MinPos, MaxPos);
    target->SetPosition(position);
}

void MovableOnPlane::Describe(TypeBuilder<MovableOnPlane>& type) {
    type.Base<TouchArea>()
        .Field("MoveSpeed", &MovableOnPlane::MoveSpeed)
        .Field("ClampPos", &MovableOnPlane::ClampPos)
        .Field("MinPos", &MovableOnPlane::MinPos)
        .Field("MaxPos", &MovableOnPlane::MaxPos);
}

}  // namespace Tavo::Game
