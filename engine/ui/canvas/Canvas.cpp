/*
 * Fits canvases to the screen or their camera's view, and says which of them are outermost and in
 * what order they stand. Enabling a canvas enters it in a shared active list and fits it at once;
 * Roots filters and sorts that list anew at each call. A nested canvas is never fitted, and takes
 * its scale factor from its root.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/platform/window/Screen.h"
#include "engine/render/ActiveList.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Tavo::inline Engine {

Ref<Camera> Canvas::EventCamera() const {
    if (IsOverlay()) return nullptr;
    return Camera ? Camera : Engine::Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = IsRoot() ? this : RootOf(*this).Get();
    const auto scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::FitToScreen() {
    if (Mode == CanvasMode::World || !IsRoot()) return;
    const Vector2 screen = Screen::Size();
    Vector3 centre(screen / 2);
    float unitsPerPixel = 1;
    if (!IsOverlay()) {
        // Half the height of the view at the plane's distance. A field of 60 degrees at distance
        // 100 gives about 57.7, which on a screen 1080 high makes about 0.107 units to a pixel.
        const float halfHeight = Camera->Orthographic
                                     ? Camera->OrthographicSize
                                     : PlaneDistance * std::tan(Camera->ShownFieldOfView() * Mathf::Deg2Rad / 2);
        unitsPerPixel = 2 * halfHeight / screen.Y;
        centre = Camera->GetTransform()->Position() + Camera->GetTransform()->Forward() * PlaneDistance;
    }
    const float scale = ScaleFactor();
    RectTransform& rect = *GetRectTransform();
    rect.SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: at a scale of 2, a screen of 1920 by 1080 is 960 by 540 units,
    // each drawn 2 pixels large.
    rect.SetSizeDelta(screen / scale);
    rect.SetPosition(centre);
    rect.SetRotation(IsOverlay() ? Quaternion() : Camera->GetTransform()->Rotation());
    rect.SetLocalScale(Vector3::One() * (scale * unitsPerPixel));
}

Ref<Canvas> Canvas::RootOf(const SceneNode& node) {
    const auto canvases = node.GetComponentsInParent<Canvas>(true);
    // The list runs from the node upwards, so its last canvas is the outermost.
    return canvases.IsEmpty() ? nullptr : canvases.Back();
}

List<Ref<Canvas>> Canvas::Roots() {
    List<Ref<Canvas>> roots;
    for (Canvas* canvas : ActiveList<Canvas>::Items())
        if (canvas->IsRoot()) roots.Add(canvas);
    // A handful, asked for several times a frame: an insertion sort keeps equals in order and needs no buffer.
    const auto order = [](const Ref<Canvas>& canvas) { return std::pair(canvas->IsOverlay(), canvas->SortingOrder); };
    // The pair compares the overlay flag first, so a canvas of a camera with order 50 still comes
    // before an overlay with order 0.
    const std::span<Ref<Canvas>> items = roots.Span();
    for (std::size_t next = 1; next < items.size(); ++next)
        for (std::size_t at = next; at > 0 && order(items[at]) < order(items[at - 1]); --at)
            std::swap(items[at], items[at - 1]);
    return roots;
}

bool Canvas::IsRoot() const {
    // The ancestors of an active canvas are active, so each canvas among them has been created and has made its
    // object's transform a RectTransform: the plain transforms above it, such as a building's, need no search.
    const bool isActive = GetSceneObject()->ActiveInHierarchy();
    // For an inactive object that does not hold, so there every ancestor is searched.
    for (Ref<Transform> above = GetTransform()->Parent(); above; above = above->Parent())
        if ((!isActive || SceneNode::Cast<RectTransform>(*above)) && above->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnabled() {
    ActiveList<Canvas>::Add(this);
    FitToScreen();
}

void Canvas::OnDisabled() { ActiveList<Canvas>::Remove(this); }

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<UIComponent>()
        .Field("Mode", &Canvas::Mode)
        .Field("Camera", &Canvas::Camera)
        .Field("PlaneDistance", &Canvas::PlaneDistance)
        .Field("SortingOrder", &Canvas::SortingOrder);
}

}  // namespace Tavo::inline Engine
