#pragma once

#include <type_traits>
#include <utility>

namespace Tavo::Simplify::Modify {

template <class T>
void ModifyFieldValue(T& field, std::type_identity_t<T> newValue) {
    field = std::move(newValue);
}

/// The property is named by its setter: `ModifyPropertyValue(&Transform::SetPosition, *transform, position)`.
template <class TSetter>
requires std::is_member_function_pointer_v<TSetter>
void ModifyPropertyValue(TSetter selector, auto& target, auto&& newValue) {
    (target.*selector)(std::forward<decltype(newValue)>(newValue));
}

}  // namespace Tavo::Simplify::Modify
