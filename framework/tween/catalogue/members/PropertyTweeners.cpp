/*
 * Lists the tweeners that animate a member by its name under the family "Property", one row for
 * each value type.
 */
#include "framework/tween/catalogue/members/PropertyTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

// The rows repeat by hand the types that `TAVO_PROPERTY_TWEENER` declares in the header, so a new
// value type needs both a declaration there and a row here. The value type is part of each listed
// name because it matters to whoever picks one: a tweener of the wrong type throws when it first
// reads or writes the member.
void RegisterPropertyTweeners() {
    const char* const icon = "Icon/Script";
    // clang-format off
    RegisterTweeners("Property", {
        {TypeOf<TweenPropertyBoolean>(), "Property Boolean", 0, icon},
        {TypeOf<TweenPropertyBounds>(), "Property Bounds", 0, icon},
        {TypeOf<TweenPropertyBoundsInt>(), "Property BoundsInt", 0, icon},
        {TypeOf<TweenPropertyColor>(), "Property Color", 0, icon},
        {TypeOf<TweenPropertyFloat>(), "Property Float", 0, icon},
        {TypeOf<TweenPropertyInteger>(), "Property Integer", 0, icon},
        {TypeOf<TweenPropertyQuaternion>(), "Property Quaternion", 0, icon},
        {TypeOf<TweenPropertyRect>(), "Property Rect", 0, icon},
        {TypeOf<TweenPropertyRectInt>(), "Property RectInt", 0, icon},
        {TypeOf<TweenPropertyString>(), "Property String", 0, icon},
        {TypeOf<TweenPropertyVector2>(), "Property Vector2", 0, icon},
        {TypeOf<TweenPropertyVector2Int>(), "Property Vector2Int", 0, icon},
        {TypeOf<TweenPropertyVector3>(), "Property Vector3", 0, icon},
        {TypeOf<TweenPropertyVector3Int>(), "Property Vector3Int", 0, icon},
        {TypeOf<TweenPropertyVector4>(), "Property Vector4", 0, icon},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
