/*
 * Follows a touch from press to release and reports it through three callbacks. While it is held,
 * each frame casts the pointer onto `TouchLayer`, updates the two points that `Direction` is
 * derived from, redraws the preview and then calls `OnShoot`. The release is handled before that
 * cast, so the shot leaves along the last direction that was previewed.
 */
#include "game/kit/controls/PlayerControlShoot.h"

#include "engine/navigation/Spline.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/LineRenderer.h"
#include "game/kit/controls/AimPreview.h"
#include "game/kit/player/PlayerState.h"
#include "game/kit/touch/PointerRay.h"

namespace Tavo::Game {

// With the player at (0, 0, 0) and the touch at (0, 0, -3), this gives (0, 0, 1).
Vector3 PlayerControlShoot::Direction() const { return (StartPosition - TouchPosition).Normalized(); }

void PlayerControlShoot::OnFrame() {
    // Losing input drops the aim without calling `OnShootEnd`, so a listener that began something
    // in `OnShootStart` gets no closing call here.
    if (!State->EnableInput) IsMouseDown = false;
    // The marker shows the touch as the frame found it, so it follows a press or a release a frame late.
    if (TouchObj) TouchObj->SetActive(IsMouseDown);
    if (IsGaming() && State->EnableInput) UpdateImpl(DeltaTime());
}

void PlayerControlShoot::UpdateImpl([[maybe_unused]] float deltaTime) {
    if (Input::WasPointerPressed()) {
        IsMouseDown = true;
        OnShootStart();
    }
    if (Input::WasPointerReleased()) {
        // This release belongs to a press that was not followed, for instance one made while input
        // was off, so no shot is reported.
        if (!IsMouseDown) return;
        IsMouseDown = false;
        OnShootEnd(Direction());
    }
    if (!IsMouseDown) return;

    // When the ray misses, both points keep their last values and aiming goes on with them.
    if (RaycastHit hit; RaycastPointer(hit, 1000, TouchLayer)) {
        // Taking the height of the hit makes the direction level, whatever the player's own
        // height.
        StartPosition = Vector3(Position().X, hit.Point.Y, Position().Z);
        TouchPosition = hit.Point;
    }
    RefreshPreview();
    OnShoot(Direction());
}

void PlayerControlShoot::RefreshPreview() {
    const Vector3 direction = Direction();
    const List<Vector3> path = GetShootPath(StartPosition, direction, PreviewLength, ReflexLayer, PreviewOffset);
    ShowAimPreview(path, LineRenderer, PreviewSpline);
    // An empty path has no last point to index.
    if (!Arrow || path.IsEmpty()) return;
    Arrow->SetPosition(path[path.Count() - 1]);
    // A zero direction has no heading, so the arrow keeps the one it had.
    if (direction != Vector3::Zero()) Arrow->SetForward(direction);
}

List<Vector3> PlayerControlShoot::GetShootPath(Vector3 startPos, Vector3 direction, float distance,
                                               LayerMask reflexLayer, Vector3 offset) {
    return Physical::PhysicsUtil::GetReflectionPath(startPos, direction, distance, reflexLayer, offset);
}

void PlayerControlShoot::Describe(TypeBuilder<PlayerControlShoot>& type) {
    using Control = PlayerControlShoot;
    type.Base<PlayerControl>()
        .Field("TouchObj", &Control::TouchObj)
        .Field("LineRenderer", &Control::LineRenderer)
        .Field("PreviewSpline", &Control::PreviewSpline)
        .Field("Arrow", &Control::Arrow)
        .Field("TouchLayer", &Control::TouchLayer)
        .Field("ReflexLayer", &Control::ReflexLayer)
        .Field("PreviewLength", &Control::PreviewLength)
        .Field("PreviewOffset", &Control::PreviewOffset);
}

}  // namespace Tavo::Game
