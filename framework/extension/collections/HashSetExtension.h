#pragma once

#include "engine/base/containers/Set.h"
#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension::inline HashSetExtension {

/// Items that the set holds already are passed over.
template <class T>
void AddRange(Set<T>& hashSet, const Sequence auto& range) {
    for (const auto& item : range) hashSet.TryAdd(item);
}

}  // namespace Tavo::Extension::inline HashSetExtension
