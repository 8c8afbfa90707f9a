/*
 * Turns plain values into nodes and reads nodes back as plain values, collections or JSON text.
 * Reading rests on the Get methods, which may have no answer: the As methods then throw
 * JInvalidTypeException, while the Opt methods give a fallback and also parse numbers and flags
 * out of text. Indexing, setting and counting throw here, so a kind that supports them must
 * override them. Text comes from the virtual Write of each node.
 */
#include "framework/data/json/nodes/JToken.h"

#include "engine/base/text/NumberText.h"
#include "engine/base/value/Convert.h"
#include "framework/data/json/nodes/JArray.h"
#include "framework/data/json/nodes/JNodeErrors.h"
#include "framework/data/json/nodes/JObject.h"
#include "framework/data/json/nodes/JValue.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {
namespace {

// Tests whether there is an answer, not what it is: an optional that holds false or 0 passes.
// Callers dereference the result, so the check has to come first.
template <class T>
T Require(T answer, const JToken& node, std::string_view operation) {
    if (!answer) throw JInvalidTypeException(node, operation);
    return answer;
}

// Text takes precedence over `number` and replaces it even when parsing fails: "12" gives 12, and
// "abc" gives the fallback.
template <class T>
T NumberOr(const JToken& node, std::optional<T> number, T fallback) {
    if (const auto text = node.GetString()) number = TryParseNumber<T>(*text);
    return number.value_or(fallback);
}

template <class T>
Shared<T> Either(Shared<T> first, Shared<T> second) {
    return first ? first : second;
}

std::string JsonOf(const JToken& node, bool pretty) {
    JsonWriter writer;
    writer.PrettyPrint = pretty;
    node.Write(writer);
    return writer.ToString();
}

}  // namespace

JNode::JNode(int value) : JNode(std::make_shared<JInt>(value)) {}
JNode::JNode(std::int64_t value) : JNode(std::make_shared<JLong>(value)) {}
JNode::JNode(float value) : JNode(std::make_shared<JFloat>(value)) {}
JNode::JNode(double value) : JNode(std::make_shared<JDouble>(value)) {}
JNode::JNode(std::string value) : JNode(std::make_shared<JString>(std::move(value))) {}
// A null pointer becomes a JNull; it must not reach std::string, which cannot be built from one.
JNode::JNode(const char* value) : JNode(value ? JNode(std::string(value)) : JNode(std::make_shared<JNull>())) {}
JNode JNode::OfBool(bool value) { return JNode(std::make_shared<JBool>(value)); }

JNode JNode::operator[](int index) const { return (**this)[index]; }
JNode JNode::operator[](std::string_view name) const { return (**this)[name]; }

// Two empty handles are equal, being the same pointer. An empty one never equals a JNull node, and
// the tests before Equals keep it from being dereferenced.
bool JNode::operator==(const JNode& other) const {
    return Get() == other.Get() || (*this && other && Get()->Equals(*other));
}

JNode JToken::Create(const Value& value) {
    if (value.IsNull()) return MakeShared<JNull>();
    // A value that already holds a node gives that node itself, so a tree can be built from a mix
    // of nodes and plain values.
    if (const auto* node = value.TryGet<JNode>()) return OrNull(*node);
    if (const auto* text = value.TryGet<std::string>()) return *text;
    if (const auto* flag = value.TryGet<bool>()) return *flag;
    if (const auto* number = value.TryGet<int>()) return *number;
    if (const auto* number = value.TryGet<float>()) return *number;
    if (const auto* number = value.TryGet<std::int64_t>()) return *number;
    if (const auto* number = value.TryGet<double>()) return *number;
    // The array passes each item back to Create, so a list within a list becomes an array within
    // an array. A type that no line here accepts, such as a dictionary, throws.
    if (value.GetType().IsList()) return MakeShared<JArray>(value.As<List<Value>>());
    throw JInvalidTypeException(value, TypeOf<JToken>());
}

// The Add and Set methods of the collections store nodes through this, because their Write
// dereferences each element without a check.
JNode JToken::OrNull(JNode node) { return node ? std::move(node) : JNode(std::make_shared<JNull>()); }

bool JToken::IsValue() const { return dynamic_cast<const JValue*>(this) != nullptr; }

JNode JToken::operator[](int) const { throw JInvalidTypeException(*this, "Get[int]"); }
JNode JToken::operator[](std::string_view) const { throw JInvalidTypeException(*this, "Get[string]"); }
void JToken::Set(int, JNode) { throw JInvalidTypeException(*this, "Set[int]"); }
void JToken::Set(std::string_view, JNode) { throw JInvalidTypeException(*this, "Set[string]"); }
int JToken::Count() const { throw JInvalidTypeException(*this, "Count"); }
// Unlike the operators above, a path asked of a node without members does not throw: it gives a
// JNone named after the whole path.
JNode JToken::Get(std::string_view path) const { return MakeShared<JNone>(path); }

Value JToken::AsValue() const {
    // The kind of node is tested, not the Value it holds, so only a node that is no JValue throws.
    Require(IsValue(), *this, "AsValue");
    return GetValue();
}
bool JToken::AsBool() const { return *Require(GetBool(), *this, "AsBool"); }
int JToken::AsInt() const { return *Require(GetInt(), *this, "AsInt"); }
std::int64_t JToken::AsLong() const { return *Require(GetLong(), *this, "AsLong"); }
float JToken::AsFloat() const { return *Require(GetFloat(), *this, "AsFloat"); }
double JToken::AsDouble() const { return *Require(GetDouble(), *this, "AsDouble"); }
std::string JToken::AsString() const { return *Require(GetString(), *this, "AsString"); }
Shared<JCollection> JToken::AsCollection() { return Require(GetCollection(), *this, "AsCollection"); }
Shared<JArray> JToken::AsArray() { return Require(GetArray(), *this, "AsArray"); }
Shared<JObject> JToken::AsObject() { return Require(GetObject(), *this, "AsObject"); }

// An object asked for its array gives null, as does an array asked for its object; AsArray turns
// that into an exception and OptArray into its fallback.
Shared<JArray> JToken::GetArray() { return GetCollection().As<JArray>(); }
Shared<JObject> JToken::GetObject() { return GetCollection().As<JObject>(); }

Value JToken::OptValue(Value fallback) const { return IsValue() ? GetValue() : fallback; }
bool JToken::OptBool(bool fallback) const {
    const auto text = GetString();
    // Text is decided by parsing alone: if it spells no boolean the fallback is used, and GetBool
    // is not asked.
    return (text ? TryParseBoolean(*text) : GetBool()).value_or(fallback);
}
int JToken::OptInt(int fallback) const { return NumberOr(*this, GetInt(), fallback); }
std::int64_t JToken::OptLong(std::int64_t fallback) const { return NumberOr(*this, GetLong(), fallback); }
float JToken::OptFloat(float fallback) const { return NumberOr(*this, GetFloat(), fallback); }
double JToken::OptDouble(double fallback) const { return NumberOr(*this, GetDouble(), fallback); }
// Takes the ToString of any value node, where AsString insists on GetString, so the two may differ
// in which nodes they accept.
std::string JToken::OptString(std::string fallback) const { return IsValue() ? ToString() : fallback; }
Shared<JCollection> JToken::OptCollection(Shared<JCollection> fallback) { return Either(GetCollection(), fallback); }
Shared<JArray> JToken::OptArray(Shared<JArray> fallback) { return Either(GetArray(), fallback); }
Shared<JObject> JToken::OptObject(Shared<JObject> fallback) { return Either(GetObject(), fallback); }
// These forms make a new empty collection on each call. When it is the one returned, it is not
// attached to this node, so what a caller adds to it does not appear in the document.
Shared<JCollection> JToken::OptCollection() { return OptCollection(MakeShared<JArray>()); }
Shared<JArray> JToken::OptArray() { return OptArray(MakeShared<JArray>()); }
Shared<JObject> JToken::OptObject() { return OptObject(MakeShared<JObject>()); }

std::int64_t JToken::AsEnumNumber(const Engine::Type& enumeration) const {
    return *Require(GetEnumNumber(enumeration), *this, "AsEnum");
}

std::optional<std::int64_t> JToken::GetEnumNumber(const Engine::Type& enumeration) const {
    if (const auto name = GetString()) {
        const Enumerator* named = enumeration.FindEnumerator(*name);
        // An unknown name gives no number, and the text is not tried as digits here.
        return named ? std::optional<std::int64_t>(named->Number) : std::nullopt;
    }
    // Only whole-number nodes count; a JFloat or JDouble gives nothing, even when it holds 1.0.
    return dynamic_cast<const JInt*>(this) || dynamic_cast<const JLong*>(this) ? GetLong() : std::nullopt;
}

std::string JToken::ToString() const { return JsonOf(*this, false); }
std::string JToken::ToFormatString() const { return JsonOf(*this, true); }

template <JType Kind>
void JEmpty<Kind>::Write(JsonWriter& writer) const {
    // Both kinds write null, so a JNone stored in a collection appears in the text as a null.
    writer.Write(std::nullopt);
}

// The template's body is visible only here, so each kind in use needs its own instantiation to
// link.
template class JEmpty<JType::Null>;
template class JEmpty<JType::None>;

}  // namespace Tavo::Data::Json
