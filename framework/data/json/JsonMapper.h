#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/base/object/Delegate.h"
#include "engine/base/value/Value.h"

namespace Tavo::Data::Json {

class JsonReader;
class JsonWriter;

using ExporterFunc = Delegate<void(ValueRef value, JsonWriter& writer)>;
/// Takes the value of a scalar token.
using ImporterFunc = Delegate<Value(const Value& json)>;

template <class T>
using ExporterFuncOf = Delegate<void(const T& value, JsonWriter& writer)>;
template <class TJson, class TValue>
using ImporterFuncOf = Delegate<TValue(const TJson& json)>;

/// Maps values to JSON and back by what their types describe. Any thread may call it; JsonUtil is the form that does
/// not throw.
///
/// An object is its public properties and then its public fields, each kind with the class's own before the inherited.
/// Reading makes it by its default constructor, so members that the text lacks keep their defaults.
namespace JsonMapper {

/// The root has depth 0. This is also what ends the writing of a cycle.
inline constexpr int MaxNestingDepth = 100;

/// Throws ArgumentError for null, and JsonException for a scalar, which is no JSON text.
std::string ToJson(const Value& obj, bool pretty = false);
/// The same text, in a buffer of the calling thread's that its next call reuses: for a caller that copies it at once.
std::string_view ToJsonView(const Value& obj, bool pretty = false);
std::string ToJson(const std::derived_from<Object> auto& obj, bool pretty = false) {
    return ToJson(Value(&obj), pretty);
}
void ToJson(const Value& obj, JsonWriter& writer);

/// Null for text that holds no token.
Value ToObject(const Type& type, std::string json);
Value ToObject(const Type& type, std::istream& reader);
Value ToObject(const Type& type, JsonReader& reader);

/// For a class, T is a Shared of it.
template <class T, class TSource>
T ToObject(TSource&& json) {
    return ToObject(TypeOf<T>(), std::forward<TSource>(json)).template As<T>();
}

/// Whether an attribute of this class leaves its member out.
bool CheckIgnore(const Type& attribute);

// Custom forms go before the built-in ones, a list's or a dictionary's walk included. They are not locked, so they
// belong to start-up.
void RegisterExporter(const Type& type, ExporterFunc exporter);
void RegisterImporter(const Type& json, const Type& target, ImporterFunc importer);
void UnRegisterExporters();
void UnRegisterImporters();

template <class T>
void RegisterExporter(ExporterFuncOf<T> exporter) {
    RegisterExporter(TypeOf<T>(), [exporter](ValueRef value, JsonWriter& writer) { exporter(value.As<T>(), writer); });
}

template <class TJson, class TValue>
void RegisterImporter(ImporterFuncOf<TJson, TValue> importer) {
    RegisterImporter(TypeOf<TJson>(), TypeOf<TValue>(),
                     [importer](const Value& json) { return Value(importer(json.As<TJson>())); });
}

}  // namespace JsonMapper
}  // namespace Tavo::Data::Json
