/*
 * Builds a value of a described type from JSON tokens by recursive descent. Each ToObject ends in
 * ReadValue, which moves the reader one token on and has ReadCurrent choose by that token between
 * a list, an object and a scalar. Lists, dictionaries and members come back to these two for what
 * they contain. ReadCurrent expects the reader on the first token of a value and leaves it on the
 * last, and the loops count on this to find the next item, name or end.
 */
#include <fmt/format.h>

#include "engine/base/text/NumberText.h"
#include "engine/base/value/Convert.h"
#include "engine/reflect/ImplicitConversionAttribute.h"
#include "framework/data/json/JsonException.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/json/mapper/ConversionTables.h"
#include "framework/data/json/mapper/ObjectMetadata.h"
#include "framework/data/json/text/JsonReader.h"

namespace Tavo::Data::Json::JsonMapper {
namespace {

Value ReadCurrent(const Type& type, JsonReader& reader);

Value ReadValue(const Type& type, JsonReader& reader) {
    reader.Read();
    return ReadCurrent(type, reader);
}

/// Moves to the last token of the value that starts at the current one.
void SkipCurrent(JsonReader& reader) {
    // For [1,[2]] the depth runs 1, 1, 2, 2, 1, 0 and the loop stops on the outer bracket. A
    // scalar leaves it at 0, so nothing more is read.
    int depth = 0;
    do {
        const JsonToken token = reader.Token();
        depth += token == JsonToken::ObjectStart || token == JsonToken::ArrayStart;
        depth -= token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd;
    } while (depth > 0 && reader.Read());
}

// Finds the marked conversion that the target itself declares, not an inherited one, whose first
// parameter is exactly the source type. A marked method must have a parameter, since front() is
// taken unchecked.
const MethodInfo* GetConvOp(const Type& target, const Type& source) {
    for (const MethodInfo* method : target.Methods())
        if (method->HasAttribute<ImplicitConversionAttribute>() && method->DeclaringType() == target &&
            method->Parameters().front().GetType() == source)
            return method;
    return nullptr;
}

Value ReadScalar(const Type& type, const JsonReader& reader) {
    const Type& target = ValueTypeOf(type);
    Value json = reader.Value();
    const Type& source = json.GetType();
    // From here on the order decides: an exact match needs no conversion, a custom importer
    // overrides a built-in one, and the rules below serve pairs that neither table has.
    if (source == target || target.Kind() == TypeKind::Any) return json;

    const std::pair pair(&source, &target);
    if (const ImporterFunc* importer = ConversionTables::Custom().Importers.Find(pair)) return (*importer)(json);
    if (const ImporterFunc* importer = ConversionTables::Base().Importers.Find(pair)) return (*importer)(json);

    // The token's float holds fewer digits than these do, so they go back to its text.
    if (source.IsNumber() && target == TypeOf<Decimal>())
        return ParseNumber<Decimal>(reader.Text(), Culture::Invariant(), NumberStyle::Any());
    if (source == TypeOf<float>() && target == TypeOf<double>()) return ParseNumber<double>(reader.Text());

    // Reads the integer by the token's own type, so a wider one than int works too.
    if (source.Kind() == TypeKind::Integer && target.Kind() == TypeKind::Enum)
        return target.FromInteger(source.ReadInteger(json.Address()));
    if (const MethodInfo* conversion = GetConvOp(target, source)) return conversion->Invoke({}, {&json, 1});
    throw JsonException(fmt::format("Can't assign value '{}' (type {}) to type {}", json.ToString(), source.FullName(),
                                    type.FullName()));
}

Value ReadList(const Type& type, JsonReader& reader) {
    const Type& listType = ValueTypeOf(type);
    if (!listType.IsList()) throw JsonException(fmt::format("Type {} can't act as an array", type.FullName()));

    Value list = listType.Create();
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
        // ReadCurrent and not ReadValue, because the loop has already moved to the item's first
        // token.
        const Value item = ReadCurrent(*listType.ElementType(), reader);
        ValueRef::Into(list).Append().Set(item);
    }
    return list;
}

Value KeyFromName(const Type& keyType, std::string_view name) {
    if (keyType.Kind() != TypeKind::Enum) return ChangeType(name, keyType);
    if (const Enumerator* named = keyType.FindEnumerator(name)) return keyType.FromInteger(named->Number);
    // A value that has no name was written as its number.
    const Value number = ChangeType(name, *keyType.ElementType());
    // The text "7" becomes 7 in the enum's underlying type, and then the key with that number.
    return keyType.FromInteger(keyType.ReadInteger(number.Address()));
}

void ReadEntries(ValueRef dictionary, JsonReader& reader) {
    const Type& type = dictionary.GetType();
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        // The key is made before the value is read, because reading moves the reader on and Text()
        // then belongs to another token.
        const Value key = KeyFromName(*type.KeyType(), reader.Text());
        const Value value = ReadValue(*type.ElementType(), reader);
        dictionary.AddEntry(key).Set(value);
    }
}

void ReadMembers(ValueRef object, JsonReader& reader) {
    const auto& members = ObjectMetadata::Of(object.GetType()).Properties;
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        // Looked up while the reader still stands on the name.
        if (const auto at = members.find(reader.Text()); at != members.end()) {
            const DataMember& member = *at->second;
            const Value value = ReadValue(member.GetType(), reader);
            // The value of a member that cannot be written is read all the same, to bring the
            // reader to its end, and is then dropped.
            if (member.CanWrite()) member.Set(object, value);
        } else if (reader.SkipNonMembers) {
            // Steps from the name to its value, which SkipCurrent expects as the current token.
            reader.Read();
            SkipCurrent(reader);
        } else {
            throw JsonException(
                fmt::format("The type {} doesn't have the property '{}'", object.GetType().FullName(), reader.Text()));
        }
    }
}

Value ReadObject(const Type& type, JsonReader& reader) {
    // Nothing would own an object that was made for a weak handle.
    if (type.Kind() == TypeKind::Ref) {
        // The object's tokens still have to be passed, or the caller would take its members for
        // its own.
        SkipCurrent(reader);
        return {};
    }
    const Type& objectType = type.Kind() == TypeKind::Any ? TypeOf<Object>() : ValueTypeOf(type);
    // The instance exists before its content is read and is filled in place, so members that the
    // text lacks keep what Create gave them.
    Value instance = objectType.Create();
    (objectType.IsDictionary() ? ReadEntries : ReadMembers)(ValueRef::Into(instance), reader);
    return instance;
}

Value ReadCurrent(const Type& type, JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::ArrayStart: return ReadList(type, reader);
        case JsonToken::ObjectStart: return ReadObject(type, reader);
        case JsonToken::Null:
            if (AcceptsNull(type)) return {};
            throw JsonException(fmt::format("Can't assign null to an Instance of type {}", type.FullName()));
        // None means that the text held no token, and the other three cannot start a value; all
        // give null, whatever the type. An ArrayEnd does not come here from ReadList, whose loop
        // stops on it.
        case JsonToken::None:
        case JsonToken::PropertyName:
        case JsonToken::ObjectEnd:
        case JsonToken::ArrayEnd: return {};
        default: return ReadScalar(type, reader);
    }
}

}  // namespace

Value ToObject(const Type& type, std::string json) {
    JsonReader reader(std::move(json));
    return ToObject(type, reader);
}

Value ToObject(const Type& type, std::istream& reader) {
    JsonReader jsonReader(reader);
    return ToObject(type, jsonReader);
}

// Reads one value and leaves the reader on its last token.
Value ToObject(const Type& type, JsonReader& reader) { return ReadValue(type, reader); }

}  // namespace Tavo::Data::Json::JsonMapper
