/*
 * Lets a component's member be tweened when all that is known of it is its name and its type. The
 * tweener keeps the name in a `TweenPropertyData` and passes its target along on each read and
 * write; that object finds the member and checks its type. Macros then declare one tweener for
 * each value type, together with the functions that start it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/members/TweenPropertyData.h"
#include "framework/tween/core/util/ValueParts.h"

namespace Tavo::Velora {

/// Animates, by its name, a described member that has no tweener of its own.
template <class TValue>
struct PropertyTweener : TweenerOf<Component, TValue> {
    using Base = TweenerOf<Component, TValue>;

    TweenPropertyData PropertyData;

    // Only stores the name. The lookup waits for the next read or write, which notices that the
    // name has changed.
    PropertyTweener& SetProperty(std::string_view name) {
        PropertyData.Property = name;
        return *this;
    }
    // `this->` is needed because `Target` belongs to a base that depends on `TValue`, where a bare
    // name would not be found.
    TValue Value() override { return PropertyData.GetValue<TValue>(this->Target); }
    void SetValue(const TValue& value) override { PropertyData.SetValue(this->Target, value); }
    void Reset() override {
        Base::Reset();
        PropertyData.Reset();
    }

    static void Describe(TypeBuilder<PropertyTweener>& type) {
        type.template Base<Base>().Field("PropertyData", &PropertyTweener::PropertyData);
    }
};

/// The type of the ends picks the tweener, so write those of a float as floats.
#define TAVO_PROPERTY_FORMS(TTweener, TEnd)                                                                          \
    TAVO_TWEEN_FORMS(TTweener, Property, ComponentExtension, TweenProperty, TEnd, , (std::string_view propertyName), \
                     (), tweener.SetProperty(propertyName))
// Declares the struct first and its starting functions after it, as they name it.
#define TAVO_PROPERTY_TWEENER(TTweener, TValue)   \
    struct TTweener : PropertyTweener<TValue> {}; \
    TAVO_PROPERTY_FORMS(TTweener, TValue)

TAVO_PROPERTY_TWEENER(TweenPropertyBoolean, bool)
TAVO_PROPERTY_TWEENER(TweenPropertyBounds, Engine::Bounds)
TAVO_PROPERTY_TWEENER(TweenPropertyBoundsInt, BoundsInt)
TAVO_PROPERTY_TWEENER(TweenPropertyColor, Engine::Color)
TAVO_PROPERTY_TWEENER(TweenPropertyFloat, float)
TAVO_PROPERTY_TWEENER(TweenPropertyInteger, int)
TAVO_PROPERTY_TWEENER(TweenPropertyQuaternion, Quaternion)
TAVO_PROPERTY_TWEENER(TweenPropertyRect, Engine::Rect)
TAVO_PROPERTY_TWEENER(TweenPropertyRectInt, RectInt)
TAVO_PROPERTY_TWEENER(TweenPropertyString, std::string)
TAVO_PROPERTY_TWEENER(TweenPropertyVector2, Vector2)
TAVO_PROPERTY_TWEENER(TweenPropertyVector2Int, Vector2Int)
TAVO_PROPERTY_TWEENER(TweenPropertyVector3, Vector3)
TAVO_PROPERTY_TWEENER(TweenPropertyVector3Int, Vector3Int)
TAVO_PROPERTY_TWEENER(TweenPropertyVector4, Vector4)

// Literal text would otherwise count as a bool.
using LiteralText = const char*;
// Turning a pointer into a bool is a built-in conversion and beats the one to `std::string`, so
// without these forms a literal such as "abc" would start `TweenPropertyBoolean`. Only the forms
// are added, because the struct exists already.
TAVO_PROPERTY_FORMS(TweenPropertyString, LiteralText)

#undef TAVO_PROPERTY_TWEENER
#undef TAVO_PROPERTY_FORMS

}  // namespace Tavo::Velora
