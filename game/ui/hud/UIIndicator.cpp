/*
 * Each late frame puts an arrow at the edge of the screen, turned towards a target that is out of
 * view. The world's X and Z offsets from the player become a flat vector, whose angle from
 * straight up is the arrow's rotation. The same angle gives a screen point, which is then
 * converted to the interface's world units.
 */
#include "game/ui/hud/UIIndicator.h"

#include <cmath>

#include "engine/platform/window/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void UIIndicator::OnCreated() {
    UIBase::OnCreated();
    Size = Rect->Rect().Size();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    Center = Vector3(width / 2, height / 2, 0);
    // The distance from the centre to a corner, so that a point this far out in any direction
    // reaches or passes an edge. For 1080 by 1920 it is about 1101.
    Diagonal = std::sqrt((height / 2) * (height / 2) + (width / 2) * (width / 2));
}

void UIIndicator::SetTarget(Ref<EntityBase> target) {
    Target = target;
    GetSceneObject()->SetName("Indicator_" + target->Name());
}

Vector3 UIIndicator::GetCenterPos() { return Player()->Position(); }

float UIIndicator::Angle360(Vector3 from, Vector3 to) {
    const float lengths = from.Magnitude() * to.Magnitude();
    // The length test prevents a division by zero, and the clamp keeps a rounding error from
    // taking acos out of its domain.
    const float degrees =
        lengths < 1e-15f ? 0 : std::acos(Mathf::Clamp(Vector3::Dot(from, to) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // The sign of the cross product tells the two sides apart. From up, left gives +1 and so 90,
    // while right gives -1 and so 270.
    return from.X * to.Y - from.Y * to.X > 0 ? degrees : 360 - degrees;
}

void UIIndicator::OnLateFrame() {
    UIBase::OnLateFrame();
    const bool isInView = !Target || !Player() || Target->IsInView();
    Image->GetSceneObject()->SetActive(!isInView);
    if (isInView) return;

    const Vector3 centre = GetCenterPos();
    const Vector3 offset(Target->Position().X - centre.X, Target->Position().Z - centre.Z, 0);
    const float angle = Angle360(Vector3::Up(), offset);
    Trans->SetEulerAngles({0, 0, angle});

    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // Makes the angle clockwise from up, so that sine gives X and cosine gives Y. An arrow at 270
    // becomes 90, which clamps to the right edge at half height.
    const float radians = (360 - angle) * Mathf::Deg2Rad;
    const Vector3 screen(Mathf::Clamp(std::sin(radians) * Diagonal + width / 2, 0.0f, width),
                         Mathf::Clamp(std::cos(radians) * Diagonal + height / 2, 0.0f, height), 0);
    // An overlay interface has no camera: its world units are the screen's pixels.
    const Ref<Engine::Camera> camera = UICamera();
    Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    world.Z = 0;
    SetPosition(world);
}

void UIIndicator::Describe(TypeBuilder<UIIndicator>& type) {
    type.Base<UIBase>()
        .Field("Target", &UIIndicator::Target)
        .Field("Image", &UIIndicator::Image)
        .Method("SetTarget", &UIIndicator::SetTarget);
}

}  // namespace Tavo::Game
