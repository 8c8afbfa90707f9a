#pragma once

#include <optional>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/random/RandomSource.h"
#include "framework/extension/collections/Sequence.h"

/// Helpers on a Dictionary; the untyped one is `Dictionary<Value, Value>`. Those that store throw ArgumentError for a
/// null key. Selectors and actions take a key and a value, or the entry as one pair.
namespace Tavo::Extension::inline IDictionaryExtension {

template <class T>
using KeyOf = typename std::remove_cvref_t<T>::key_type;
template <class T>
using MappedOf = typename std::remove_cvref_t<T>::mapped_type;
template <class T>
concept AnyDictionary = std::same_as<std::remove_cvref_t<T>, Dictionary<KeyOf<T>, MappedOf<T>>>;

template <class TKey>
const TKey& CheckedKey(const TKey& key) {
    if (IsNullReference(key)) throw ArgumentError("The key is null.");
    return key;
}

decltype(auto) CallWithEntry(auto& function, const auto& entry) {
    if constexpr (requires { function(entry.first, entry.second); })
        return function(entry.first, entry.second);
    else
        return function(entry);
}

bool IsEmpty(const AnyDictionary auto& dictionary) { return dictionary.IsEmpty(); }
bool IsNullOrEmpty(const AnyDictionary auto& dictionary) { return dictionary.IsEmpty(); }

/// Gives `defaultValue` for an absent or null key.
template <AnyDictionary T>
MappedOf<T> GetValue(const T& dictionary, const KeyOf<T>& key, MappedOf<T> defaultValue = {}) {
    const auto* value = IsNullReference(key) ? nullptr : dictionary.Find(key);
    return value ? *value : defaultValue;
}

/// The result is valid until the next entry is added.
template <AnyDictionary T>
MappedOf<T>& GetOrAdd(T& dictionary, const KeyOf<T>& key, MappedOf<T> defaultValue = {}) {
    auto* value = dictionary.Find(CheckedKey(key));
    return value ? *value : dictionary.Add(key, std::move(defaultValue));
}

template <AnyDictionary T>
T Add(T&& dictionary, const ItemOf<T>& pair) {
    dictionary.Add(CheckedKey(pair.first), pair.second);
    return std::forward<T>(dictionary);
}

template <AnyDictionary T>
bool TryAdd(T& dictionary, const KeyOf<T>& key, MappedOf<T> value) {
    if (dictionary.ContainsKey(CheckedKey(key))) return false;
    dictionary.Add(key, std::move(value));
    return true;
}

template <AnyDictionary T>
bool TryAdd(T& dictionary, const ItemOf<T>& pair) {
    return IDictionaryExtension::TryAdd(dictionary, pair.first, pair.second);
}

template <AnyDictionary T>
T AddOrReplace(T&& dictionary, const KeyOf<T>& key, MappedOf<T> value) {
    dictionary.Set(CheckedKey(key), std::move(value));
    return std::forward<T>(dictionary);
}

template <AnyDictionary T>
T AddRange(T&& dictionary, const Sequence auto& values, bool replaceExisted) {
    for (const auto& [key, value] : values)
        if (replaceExisted || !dictionary.ContainsKey(key)) AddOrReplace(dictionary, key, value);
    return std::forward<T>(dictionary);
}

/// Later dictionaries win.
template <AnyDictionary T>
T Merge(T&& dictionary, const List<std::remove_cvref_t<T>>& dictionaries) {
    for (const auto& other : dictionaries) IDictionaryExtension::AddRange(dictionary, other, true);
    return std::forward<T>(dictionary);
}

/// A missing selector or action does nothing. Adding or removing from inside throws InvalidOperationError.
template <AnyDictionary T>
T ForEach(T&& dictionary, auto selector, auto action) {
    if (!IsNullReference(selector) && !IsNullReference(action)) {
        const int count = dictionary.Count();
        for (auto entry : dictionary) {  // A copy, since a change moves the entries before it is noticed.
            if (CallWithEntry(selector, entry)) CallWithEntry(action, entry);
            if (dictionary.Count() != count) throw InvalidOperationError("The collection changed while it was walked.");
        }
    }
    return std::forward<T>(dictionary);
}

template <AnyDictionary T>
T ForEach(T&& dictionary, auto action) {
    return IDictionaryExtension::ForEach(std::forward<T>(dictionary), AcceptAll{}, action);
}

/// A missing selector finds nothing.
template <AnyDictionary T>
std::optional<ItemOf<T>> Find(const T& dictionary, auto selector) {
    if (IsNullReference(selector)) return std::nullopt;
    for (const auto& entry : dictionary)
        if (CallWithEntry(selector, entry)) return entry;
    return std::nullopt;
}

template <AnyDictionary T>
T FindAll(const T& dictionary, auto selector) {
    T matches;
    IDictionaryExtension::ForEach(dictionary, selector,
                                  [&](const auto& key, const auto& value) { matches.Add(key, value); });
    return matches;
}

/// Removes the first entry that holds the value.
template <AnyDictionary T>
bool RemoveValue(T& dictionary, const MappedOf<T>& value) {
    const auto entry = IDictionaryExtension::Find(dictionary, [&](auto&, auto& stored) { return stored == value; });
    return entry && dictionary.Remove(entry->first);
}

inline RandomSource& Rand() {
    static RandomSource source;
    return source;
}

/// A value drawn uniformly, or the default value from an empty dictionary.
template <AnyDictionary T>
MappedOf<T> Random(const T& dictionary) {
    if (dictionary.IsEmpty()) return MappedOf<T>();
    return std::next(dictionary.begin(), IDictionaryExtension::Rand().Next(dictionary.Count()))->second;
}

}  // namespace Tavo::Extension::inline IDictionaryExtension
