#pragma once

#include <optional>
#include <string>

#include "engine/base/containers/Dictionary.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/json/JsonUtil.h"
#include "framework/extension/collections/IDictionaryExtension.h"
#include "framework/extension/reflection/ObjectExtension.h"

namespace Tavo::Data {

/// A dictionary with a JSON form, in which reading a missing key stores the default that was given for it.
template <class TKey, class TValue>
class KeyValueSetOf {
public:
    TValue Get(const TKey& key, TValue defaultValue) {
        return Extension::IDictionaryExtension::GetOrAdd(Dic, key, std::move(defaultValue));
    }
    TValue Set(const TKey& key, TValue value) { return Dic.Set(key, std::move(value)); }

    // These convert with CastType.
    template <class T>
    T Get(const TKey& key) {
        return Extension::ObjectExtension::CastType<T>(Get(key, TValue()));
    }
    template <class T>
    T Set(const TKey& key, const Value& value) {
        Set(key, Extension::ObjectExtension::CastType<TValue>(value));
        return Extension::ObjectExtension::CastType<T>(value);
    }

    void Clear() { Dic.Clear(); }

    /// Indented.
    std::string ToJson() const { return Json::JsonUtil::Format(Json::JsonMapper::ToJson(Dic)); }
    std::string ToString() const { return ToJson(); }

protected:
    Dictionary<TKey, TValue> Dic;
};

/// Texts by name, any of which may be the JSON of an object. A missing text is null in the set's own JSON.
class KeyValueSet : public KeyValueSetOf<std::string, std::optional<std::string>> {
public:
    KeyValueSet() = default;
    /// From what ToJson gave, or from empty text.
    explicit KeyValueSet(const std::string& str) {
        if (!str.empty()) Dic = Json::JsonMapper::ToObject<decltype(Dic)>(str);
    }

    template <class T>
    void SetObject(const std::string& key, const T& value) {
        Set(key, Json::JsonMapper::ToJson(value));
    }

    /// Throws ArgumentError for a key that holds no text.
    template <class T>
    T GetObject(const std::string& key) {
        const std::optional<std::string> json = Get(key, std::nullopt);
        if (!json) throw ArgumentError("The key holds no object: " + key);
        return Json::JsonMapper::ToObject<T>(*json);
    }
};

}  // namespace Tavo::Data
