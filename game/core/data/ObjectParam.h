#pragma once

#include "engine/base/value/Value.h"

namespace Tavo::Game {

/// Keyed values that are attached to something that has no field for them. They stay until they are removed.
namespace ObjectParam {

void SetParam(const Value& target, const Value& key, Value value);
/// Null for an absent key.
Value GetParam(const Value& target, const Value& key);
void RemoveParam(const Value& target, const Value& key);
/// Removes all of the target's values.
void RemoveParam(const Value& target);

/// The default for an absent key and a null value. A value that is no T throws InvalidCastError.
template <class T>
T GetParam(const Value& target, const Value& key, T defaultValue = T()) {
    const Value value = GetParam(target, key);
    return value.IsNull() ? defaultValue : value.As<T>();
}

template <class T>
T GetAndRemoveParam(const Value& target, const Value& key, T defaultValue = T()) {
    T value = GetParam<T>(target, key, std::move(defaultValue));
    RemoveParam(target, key);
    return value;
}

}  // namespace ObjectParam

/// They take their receiver first already.
namespace ObjectParamExtension = ObjectParam;

}  // namespace Tavo::Game
