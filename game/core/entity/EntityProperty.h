/*
 * Models authored values behind one call, GetValue, so that a reader need not know whether it gets
 * a fixed value or a random draw. A middle layer of templates sorts the kinds by value type, the
 * fixed and the ranged templates add the data, and the small structs at the end give each usable
 * kind a concrete type. Every template's Describe names its base, which links the chain for
 * reflection.
 */
#pragma once

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Vector2.h"
#include "engine/base/maths/Vector3.h"
#include "engine/base/value/Value.h"
#include "framework/runtime/util/RandUtil.h"

namespace Tavo::Game {

/// An authored value for an EntityPropertyInitializer to hand out.
class EntityProperty : public Object {
public:
    virtual Value GetValue() const = 0;

    static void Describe(TypeBuilder<EntityProperty>&) {}
};

/// The kinds that give a TValue, whether fixed or drawn.
template <class TValue>
class EntityPropertyOf : public EntityProperty {
public:
    // Adds no data. The layer exists so that code can ask for any kind that gives a TValue, fixed
    // or ranged.
    static void Describe(TypeBuilder<EntityPropertyOf>& type) { type.template Base<EntityProperty>(); }
};

/// Always the same value.
template <class TValue>
class EntityPropertyValueOf : public EntityPropertyOf<TValue> {
public:
    TValue Value{};

    // The return type is written in full because the member Value hides the engine's type of that
    // name in this class.
    Engine::Value GetValue() const override { return Value; }

    static void Describe(TypeBuilder<EntityPropertyValueOf>& type) {
        type.template Base<EntityPropertyOf<TValue>>().Field("Value", &EntityPropertyValueOf::Value);
    }
};

/// A new draw each time, from `From` up to but not including `To`.
template <class TValue>
class EntityPropertyRangeOf : public EntityPropertyOf<TValue> {
public:
    // GetValue stays abstract here, as each value type needs its own random function; a new range
    // kind must supply it.
    TValue From{};
    TValue To{};

    static void Describe(TypeBuilder<EntityPropertyRangeOf>& type) {
        type.template Base<EntityPropertyOf<TValue>>()
            .Field("From", &EntityPropertyRangeOf::From)
            .Field("To", &EntityPropertyRangeOf::To);
    }
};

struct EntityPropertyBool : EntityPropertyValueOf<bool> {};
struct EntityPropertyFloat : EntityPropertyValueOf<float> {};
struct EntityPropertyInt : EntityPropertyValueOf<int> {};
struct EntityPropertyString : EntityPropertyValueOf<std::string> {};
struct EntityPropertyVector2 : EntityPropertyValueOf<Vector2> {};
struct EntityPropertyVector3 : EntityPropertyValueOf<Vector3> {};

struct EntityPropertyColor : EntityPropertyValueOf<Color> {
    // Runs before an authored value can be read in, so a colour that nobody sets is white.
    EntityPropertyColor() { Value = Color::White(); }
};

struct EntityPropertyFloatRange : EntityPropertyRangeOf<float> {
    // Value is the engine's type here, since a range has no member of that name. Only the bounds
    // are stored, and the drawn number is not kept.
    Value GetValue() const override { return Util::RandFloat(From, To); }
};

struct EntityPropertyIntRange : EntityPropertyRangeOf<int> {
    Value GetValue() const override { return Util::RandInt(From, To); }
};

struct EntityPropertyVector3Range : EntityPropertyRangeOf<Vector3> {
    Value GetValue() const override { return Util::RandVector3(From, To); }
};

}  // namespace Tavo::Game
