/*
 * Lists the event tweeners under the family "Engine Event" by handing `RegisterTweeners` one row
 * for each tweener type that the header declares.
 */
#include "framework/tween/catalogue/members/EventTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

// The rows are written by hand, so a tweener added to the header joins the family only once it has
// a row here. Each row pairs the type with the name it is listed under, and all of them share one
// icon. Listing a type creates no tweener and touches no event: `TypeOf` only names it.
void RegisterEventTweeners() {
    const char* const icon = "Icon/Event";
    // clang-format off
    RegisterTweeners("Engine Event", {
        {TypeOf<TweenEngineEventBoolean>(), "Engine Event Boolean", 0, icon},
        {TypeOf<TweenEngineEventBounds>(), "Engine Event Bounds", 0, icon},
        {TypeOf<TweenEngineEventBoundsInt>(), "Engine Event BoundsInt", 0, icon},
        {TypeOf<TweenEngineEventColor>(), "Engine Event Color", 0, icon},
        {TypeOf<TweenEngineEventFloat>(), "Engine Event Float", 0, icon},
        {TypeOf<TweenEngineEventInteger>(), "Engine Event Integer", 0, icon},
        {TypeOf<TweenEngineEventQuaternion>(), "Engine Event Quaternion", 0, icon},
        {TypeOf<TweenEngineEventRect>(), "Engine Event Rect", 0, icon},
        {TypeOf<TweenEngineEventRectInt>(), "Engine Event RectInt", 0, icon},
        {TypeOf<TweenEngineEventString>(), "Engine Event String", 0, icon},
        {TypeOf<TweenEngineEventVector2>(), "Engine Event Vector2", 0, icon},
        {TypeOf<TweenEngineEventVector2Int>(), "Engine Event Vector2Int", 0, icon},
        {TypeOf<TweenEngineEventVector3>(), "Engine Event Vector3", 0, icon},
        {TypeOf<TweenEngineEventVector3Int>(), "Engine Event Vector3Int", 0, icon},
        {TypeOf<TweenEngineEventVector4>(), "Engine Event Vector4", 0, icon},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
