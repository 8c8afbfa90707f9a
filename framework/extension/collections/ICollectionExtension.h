#pragma once

#include "framework/extension/collections/Sequence.h"

/// Helpers on any collection with `Add` and `Contains`: a List or a Set.
namespace Tavo::Extension::ICollectionExtension {

bool IsEmpty(const Sequence auto& collection) { return std::size(collection) == 0; }
bool IsNullOrEmpty(const Sequence auto& collection) { return ICollectionExtension::IsEmpty(collection); }

/// True when the value was there already: the opposite sense of IListExtension::AddUnique.
template <Sequence TCollection>
bool AddUnique(TCollection& collection, const ItemOf<TCollection>& value) {
    if (collection.Contains(value)) return true;
    collection.Add(value);
    return false;
}

/// Returns how many of the values were there already.
int AddRangeUnique(Sequence auto& collection, const Sequence auto& values) {
    int present = 0;
    for (const auto& value : values) present += ICollectionExtension::AddUnique(collection, value);
    return present;
}

}  // namespace Tavo::Extension::ICollectionExtension
