#include "engine/ui/canvas/KeepInView.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ActiveList.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/KeepClear.h"

namespace Tavo::inline Engine {

void KeepInView::OnCreated() {
    UIComponent::OnCreated();
    _group = GetComponent<CanvasGroup>();
    if (!_group) _group = GetSceneObject()->AddComponent<CanvasGroup>();
}

void KeepInView::OnEnabled() {
    ActiveList<KeepInView>::Add(this);
    ActiveList<KeepInView>::StepEachFrame(&KeepInView::Keep);
}

void KeepInView::OnDisabled() {
    ActiveList<KeepInView>::Remove(this);
    // Back in place, so that a pooled label comes back where it was put.
    const Ref<RectTransform> rect = GetRectTransform();
    rect->SetPosition(rect->Position() - rect->Right() * std::exchange(_shift, 0.0f));
    if (_group) _group->SetAlpha(1);
}

void KeepInView::Keep() {
    const Ref<Engine::Camera> camera = Camera ? Camera : Engine::Camera::Main();
    if (!camera) return;
    RectTransform& rect = *GetRectTransform();
    const Vector3 across = rect.Right();
    const Matrix4x4 toClip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    // A point's clip coordinates change evenly as it slides, so the distance at which a corner meets a side comes
    // straight out, whichever way the label is turned.
    const Vector4 perUnit = toClip * Vector4(across, 0);
    const Rect own = rect.Rect();
    const Rect area(own.Min() - Vector2::One() * Margin, own.Size() + Vector2::One() * (2 * Margin));
    std::array<Vector4, 4> clips;
    float rightward = 0;
    float leftward = 0;
    for (int index = 0; const Vector2 corner : {area.Min(), Vector2(area.XMin(), area.YMax()), area.Max(),
                                                Vector2(area.XMax(), area.YMin())}) {
        const Vector4 clip = clips[index++] =
            toClip * Vector4(rect.TransformPoint(Vector3(corner)) - across * _shift, 1);
        if (clip.W <= 0) return;  // Behind the camera, where no side means anything.
        for (const float side : {-1.0f, 1.0f}) {
            const float speed = perUnit.X - side * perUnit.W;
            if (clip.X * side <= clip.W || speed == 0) continue;
            const float distance = (side * clip.W - clip.X) / speed;
            if (distance > 0)
                rightward = std::max(rightward, distance);
            else
                leftward = std::min(leftward, distance);
        }
    }
    // One wider than the view fits nowhere, and sliding takes none over the top or the bottom.
    bool fits = (rightward == 0 || leftward == 0) && std::max(rightward, -leftward) <= Slide;
    Vector2 low(1e9f, 1e9f);
    Vector2 high(-1e9f, -1e9f);
    for (const Vector4& clip : clips) {
        const Vector4 slid = clip + perUnit * (rightward + leftward);
        fits = fits && std::abs(slid.Y) <= slid.W;
        const Vector2 at =
            camera->ViewportToScreenPoint(Vector3((Vector2(slid.X, slid.Y) / slid.W + Vector2::One()) * 0.5f)).XY();
        low = Vector2::Min(low, at);
        high = Vector2::Max(high, at);
    }
    // The widgets over the view are as much its edge as its sides are.
    fits = fits && !KeepClear::Covers(Rect::MinMaxRect(low.X, low.Y, high.X, high.Y));
    if (const float shift = fits ? rightward + leftward : 0; shift != _shift) {
        rect.SetPosition(rect.Position() + across * (shift - _shift));
        _shift = shift;
    }
    _group->SetAlpha(fits ? 1 : 0);
}

void KeepInView::Describe(TypeBuilder<KeepInView>& type) {
    type.Base<UIComponent>()
        .Field("Camera", &KeepInView::Camera)
        .Field("Slide", &KeepInView::Slide)
        .Field("Margin", &KeepInView::Margin);
}

}  // namespace Tavo::inline Engine
