#pragma once

#include "engine/scene/Component.h"

namespace Tavo::Singleton {

/// The scene's first active component of that class, or else a new one on a hidden object that is named after the
/// class and kept across scenes. Null when it would have to be made during teardown.
Ref<Component> FindOrCreateHost(const Type& type);

/// The same, remembered in `instance` for as long as it lives.
template <class T>
Ref<T> CachedHost(Ref<T>& instance) {
    if (!instance) instance = FindOrCreateHost(TypeOf<T>()).template As<T>();
    return instance;
}

}  // namespace Tavo::Singleton
