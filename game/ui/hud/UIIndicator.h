#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Image;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// An arrow at the edge of the screen that points from the player towards a target out of view. Without a target or
/// a player the arrow is hidden.
class UIIndicator : public UIBase {
public:
    Ref<EntityBase> Target;
    Ref<Engine::Image> Image;  ///< The arrow.
    Vector2 Size;              ///< Its own, as of its creation.
    float Diagonal = 0;        ///< Half the screen's, in pixels.
    Vector3 Center;            ///< The screen's, in pixels.

    void OnCreated() override;
    void OnLateFrame() override;

    /// Names the object after the target.
    void SetTarget(Ref<EntityBase> target);
    /// Where it points from: the player.
    virtual Vector3 GetCenterPos();

    /// Degrees from `from` to `to` about z, counterclockwise seen from the front, in (0, 360]; the same direction
    /// gives 360.
    static float Angle360(Vector3 from, Vector3 to);

    static void Describe(TypeBuilder<UIIndicator>& type);
};

}  // namespace Tavo::Game
