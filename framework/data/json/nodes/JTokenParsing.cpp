#include "framework/data/json/nodes/JArray.h"
#include "framework/data/json/nodes/JObject.h"
#include "framework/data/json/nodes/JValue.h"
#include "framework/data/json/text/JsonReader.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {
namespace {

/// A number that writes itself as it was read, with digits that its value may not hold.
template <class T>
class JSpelledNumber final : public JValueOf<T> {
public:
    JSpelledNumber(T value, std::string_view text) : JValueOf<T>(value), _text(text) {}

    void Write(JsonWriter& writer) const override { writer.WriteVerbatim(_text); }

private:
    std::string _text;
};

template <class T>
JNode NumberNode(T value, const JsonReader& reader, NumberSpelling spelling) {
    if (spelling == NumberSpelling::Normalized) return value;
    return JNode(std::make_shared<JSpelledNumber<T>>(value, reader.Text()));
}

JNode ParseObject(JsonReader& reader, NumberSpelling spelling) {
    auto object = std::make_shared<JObject>();
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        std::string name(reader.Text());
        reader.Read();
        object->Add(std::move(name), JToken::ParseToken(reader, spelling));
    }
    return JNode(std::move(object));
}

JNode ParseArray(JsonReader& reader, NumberSpelling spelling) {
    auto array = std::make_shared<JArray>();
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) array->Add(JToken::ParseToken(reader, spelling));
    return JNode(std::move(array));
}

}  // namespace

JNode JToken::Parse(std::string json, NumberSpelling spelling) {
    JsonReader reader(std::move(json));
    reader.Read();
    return ParseToken(reader, spelling);
}

JNode JToken::OptParse(std::string json, JNode fallback) {
    try {
        return Parse(std::move(json));
    } catch (const Error&) {
        return fallback;
    }
}

JNode JToken::ParseToken(JsonReader& reader, NumberSpelling spelling) {
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return ParseObject(reader, spelling);
        case JsonToken::ArrayStart: return ParseArray(reader, spelling);
        case JsonToken::Int: return *reader.Scalar<int>();
        case JsonToken::Long:
            if (const auto* number = reader.Scalar<std::int64_t>()) return *number;
            // No kind of node holds so large an integer, but its text does.
            return NumberNode(static_cast<double>(*reader.Scalar<std::uint64_t>()), reader, NumberSpelling::Kept);
        case JsonToken::Float: return NumberNode(*reader.Scalar<float>(), reader, spelling);
        case JsonToken::Double: return NumberNode(*reader.Scalar<double>(), reader, spelling);
        case JsonToken::String: return std::string(reader.Text());
        case JsonToken::Boolean: return *reader.Scalar<bool>();
        case JsonToken::Null: return OrNull(nullptr);
        default: return nullptr;
    }
}

}  // namespace Tavo::Data::Json
