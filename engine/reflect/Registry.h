#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/base/value/Value.h"

/// Finds types by name. It knows every type that has met `TypeOf`; each folder's `Register…Types()` sees to it that
/// the classes which assets name are among them. Any thread may use it.
namespace Tavo::inline Engine::Registry {

template <class... T>
void Register() {
    (TypeOf<T>(), ...);
}

const Type* Find(const std::type_info& info);

/// By name ("Train") or full name ("Tavo.Game.Train"); null when unknown. With a `base`, only classes that derive
/// from it count. Of several that share a name, the first registered wins.
const Type* Find(std::string_view name, const Type* base = nullptr);

/// Every registered type, in order of registration.
List<const Type*> Types();

}  // namespace Tavo::inline Engine::Registry
