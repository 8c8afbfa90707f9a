#pragma once

#include "engine/base/value/Value.h"

namespace Tavo::Game {

/// The base of an authored reference to a T that brings operations of its own.
template <class T>
class CustomTypeReference {
public:
    Ref<T> Value;

    bool IsEmpty() const { return !Value; }
    operator Ref<T>() const { return Value; }

    static void Describe(TypeBuilder<CustomTypeReference>& type) { type.Field("Value", &CustomTypeReference::Value); }

protected:
    CustomTypeReference() = default;
    explicit CustomTypeReference(Ref<T> value) : Value(value) {}
};

}  // namespace Tavo::Game
