#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/object/Shared.h"
#include "engine/base/value/Value.h"
#include "framework/data/json/nodes/JName.h"

namespace Tavo::Data::Json {

class JArray;
class JCollection;
class JObject;
class JsonReader;
class JsonWriter;
class JToken;

enum class JType { None, Null, Bool, Number, String, Object, Array };
TAVO_ENUM(JType, None, Null, Bool, Number, String, Object, Array)

/// How a parsed fraction is written again: as the writer formats its value, or digit for digit as it was read.
enum class NumberSpelling { Normalized, Kept };

/// A shared node. Scalars convert to one, so `object->Add("Level", 3)` and `root["a"]["b"]->OptInt()` both work.
class JNode : public Shared<JToken> {
public:
    JNode() = default;
    JNode(std::nullptr_t) {}
    template <std::derived_from<JToken> T>
    JNode(const Shared<T>& node) : Shared<JToken>(node.Pointer()) {}
    explicit JNode(std::shared_ptr<JToken> node) : Shared<JToken>(std::move(node)) {}

    template <std::same_as<bool> TBool>
    JNode(TBool value) : JNode(OfBool(value)) {}
    JNode(int value);
    JNode(std::int64_t value);
    JNode(float value);
    JNode(double value);
    JNode(std::string value);
    /// A null text and an empty optional give a JNull.
    JNode(const char* value);
    template <class T>
    JNode(const std::optional<T>& value) : JNode(value ? JNode(*value) : JNode(static_cast<const char*>(nullptr))) {}

    JNode operator[](int index) const;
    JNode operator[](std::string_view name) const;

    /// By the nodes' Equals.
    bool operator==(const JNode& other) const;

private:
    static JNode OfBool(bool value);
};

/// A node of a JSON document. Nodes are always held by a Shared, and one may sit in several parents.
///
/// A node can be asked for any kind of value in three ways. When it is of another kind, `As…` throws
/// JInvalidTypeException, `Get…` gives nothing, and `Opt…` gives the fallback. A missing member is a JNone, never null.
class JToken {
public:
    JName Name;  ///< The member name it was last stored under, or that a JNone stands in for.
    JType Type;

    virtual ~JToken() = default;

    /// Null for text that holds no token. Throws JsonException for malformed text.
    static JNode Parse(std::string_view json, NumberSpelling spelling = NumberSpelling::Normalized);
    /// Gives `fallback` where Parse would throw.
    static JNode OptParse(std::string_view json, JNode fallback = nullptr);
    /// Builds the node that starts at the reader's current token; null when none does.
    static JNode ParseToken(JsonReader& reader, NumberSpelling spelling = NumberSpelling::Normalized);
    /// From null, a JNode, text, a bool, an int, an int64, a float, a double, or a list of these.
    /// Throws JInvalidTypeException for anything else.
    static JNode Create(const Value& value);

    bool Is(JType type) const { return Type == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsValid() const { return !IsNone() && !IsNull(); }
    bool IsValue() const;
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }

    // Only collections answer these. Setting a null node stores a JNull.
    virtual JNode operator[](int index) const;
    virtual JNode operator[](std::string_view name) const;
    virtual void Set(int index, JNode node);
    virtual void Set(std::string_view name, JNode node);
    virtual int Count() const;

    /// Follows names and positions parted by dots, such as "items.0.price".
    virtual JNode Get(std::string_view path) const;

    Value AsValue() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    Shared<JCollection> AsCollection();
    Shared<JArray> AsArray();
    Shared<JObject> AsObject();

    virtual Value GetValue() const { return {}; }
    virtual std::optional<bool> GetBool() const { return {}; }
    virtual std::optional<int> GetInt() const { return {}; }
    virtual std::optional<std::int64_t> GetLong() const { return {}; }
    virtual std::optional<float> GetFloat() const { return {}; }
    virtual std::optional<double> GetDouble() const { return {}; }
    virtual std::optional<std::string> GetString() const { return {}; }
    virtual Shared<JCollection> GetCollection() { return nullptr; }
    Shared<JArray> GetArray();
    Shared<JObject> GetObject();

    // These also parse a string's text, and OptString gives the text of a bool or a number.
    Value OptValue(Value fallback = {}) const;
    bool OptBool(bool fallback = false) const;
    int OptInt(int fallback = 0) const;
    std::int64_t OptLong(std::int64_t fallback = 0) const;
    float OptFloat(float fallback = 0) const;
    double OptDouble(double fallback = 0) const;
    std::string OptString(std::string fallback = {}) const;
    Shared<JCollection> OptCollection(Shared<JCollection> fallback);
    Shared<JArray> OptArray(Shared<JArray> fallback);
    Shared<JObject> OptObject(Shared<JObject> fallback);
    // These fall back on a new, empty collection.
    Shared<JCollection> OptCollection();
    Shared<JArray> OptArray();
    Shared<JObject> OptObject();

    // An enumeration is read from a whole number, or from a string that is the name of one of its members.
    template <class TEnum>
    TEnum AsEnum() const {
        return static_cast<TEnum>(AsEnumNumber(TypeOf<TEnum>()));
    }
    template <class TEnum>
    std::optional<TEnum> GetEnum() const {
        const auto number = GetEnumNumber(TypeOf<TEnum>());
        return number ? std::optional(static_cast<TEnum>(*number)) : std::nullopt;
    }
    template <class TEnum>
    TEnum OptEnum(TEnum fallback = {}) const {
        return GetEnum<TEnum>().value_or(fallback);
    }

    // A cast to an optional also comes through these, and so throws; `Get…` is the form that gives nothing.
    explicit operator bool() const { return AsBool(); }
    explicit operator int() const { return AsInt(); }
    explicit operator std::int64_t() const { return AsLong(); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }
    explicit operator std::string() const { return AsString(); }

    virtual void Write(JsonWriter& writer) const = 0;
    /// A collection's compact JSON, or a scalar's plain text.
    virtual std::string ToString() const;
    /// Indented JSON. Throws for anything but a collection.
    std::string ToFormatString() const;

    /// Collections are equal only to themselves; scalars compare by class and value.
    virtual bool Equals(const JToken& other) const { return this == &other; }
    virtual std::size_t Hash() const { return std::hash<const JToken*>{}(this); }

protected:
    explicit JToken(JType type) : Type(type) {}

    /// The node, or a new JNull in place of a null one.
    static JNode OrNull(JNode node);

private:
    std::int64_t AsEnumNumber(const Engine::Type& enumeration) const;
    std::optional<std::int64_t> GetEnumNumber(const Engine::Type& enumeration) const;
};

/// A node with no value: all that differs between JNull and JNone is their type.
template <JType Kind>
class JEmpty final : public JToken {
public:
    explicit JEmpty(std::string_view name = {}) : JToken(Kind) { Name = JName(name); }

    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return "null"; }
    bool Equals(const JToken& other) const override { return typeid(other) == typeid(JEmpty); }
    std::size_t Hash() const override { return 0; }
};

/// An explicit JSON null.
using JNull = JEmpty<JType::Null>;
/// Stands in for a member that is not there.
using JNone = JEmpty<JType::None>;

extern template class JEmpty<JType::Null>;
extern template class JEmpty<JType::None>;

}  // namespace Tavo::Data::Json
