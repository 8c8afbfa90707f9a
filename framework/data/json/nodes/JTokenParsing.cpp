/*
 * Turns JSON text into a tree of shared nodes by pulling tokens from a reader and recursing into
 * objects and arrays. A builder made for one call holds the finished children of the collections
 * still open and the names met so far. Each build step expects its first token to be current and
 * leaves the reader on the last token of its node, so the next read yields whatever follows.
 */
#include <span>
#include <vector>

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
    // The text is copied, since the reader's view lasts only until its next Read.
    JSpelledNumber(T value, std::string_view text) : JValueOf<T>(value), _text(text) {}

    // Only writing uses the text. Equals and ToString go by the value, so a kept 1.50 equals a
    // plain 1.5.
    void Write(JsonWriter& writer) const override { writer.WriteVerbatim(_text); }

private:
    std::string _text;
};

/// Children wait on one stack until their collection closes, so that it is allocated once, at its final size.
class TreeBuilder {
public:
    TreeBuilder(JsonReader& reader, NumberSpelling spelling) : _reader(reader), _spelling(spelling) {}

    JNode Build() {
        switch (_reader.Token()) {
            case JsonToken::ObjectStart: return BuildObject();
            case JsonToken::ArrayStart: return BuildArray();
            case JsonToken::Int: return Make<JInt>(*_reader.Scalar<int>());
            case JsonToken::Long:
                // Null when the reader holds a uint64, as for 18446744073709551615. The nearest
                // double to that is one higher, so the text is kept whatever spelling was asked
                // for.
                if (const auto* number = _reader.Scalar<std::int64_t>()) return Make<JLong>(*number);
                // No kind of node holds so large an integer, but its text does.
                return Fraction(static_cast<double>(*_reader.Scalar<std::uint64_t>()), NumberSpelling::Kept);
            case JsonToken::Float: return Fraction(*_reader.Scalar<float>(), _spelling);
            case JsonToken::Double: return Fraction(*_reader.Scalar<double>(), _spelling);
            case JsonToken::String: return Make<JString>(std::string(_reader.Text()));
            case JsonToken::Boolean: return Make<JBool>(*_reader.Scalar<bool>());
            case JsonToken::Null: return Make<JNull>();
            default: return nullptr;
        }
    }

private:
    template <class TNode, class... TArgs>
    static JNode Make(TArgs&&... args) {
        return JNode(std::make_shared<TNode>(std::forward<TArgs>(args)...));
    }

    template <class T>
    JNode Fraction(T value, NumberSpelling spelling) {
        return spelling == NumberSpelling::Kept ? Make<JSpelledNumber<T>>(value, _reader.Text())
                                                : Make<JValueOf<T>>(value);
    }

    JName SharedName(std::string_view text) {
        if (const JName* known = _names.Find(text)) return *known;
        // The key views the new name's own text, because the text passed in belongs to the reader
        // and goes stale at its next Read.
        const JName name(text);
        return _names.Add(name.Text(), name);
    }

    JNode BuildObject() {
        const std::size_t first = _children.size();
        while (_reader.Read() && _reader.Token() == JsonToken::PropertyName) {
            JName name = SharedName(_reader.Text());
            _reader.Read();
            // Build returns before its node is pushed, so a nested collection has already taken
            // its own children off the stack.
            _children.emplace_back(Build())->Name = std::move(name);
        }

        auto object = std::make_shared<JObject>();
        object->Dict.Reserve(static_cast<int>(_children.size() - first));
        for (JNode& member : std::span(_children).subspan(first)) {
            // Taken out first, as the member itself is moved away in the call below.
            JName name = member->Name;
            object->Dict.Set(std::move(name), std::move(member));
        }
        _children.resize(first);
        return JNode(std::move(object));
    }

    JNode BuildArray() {
        // A position and not an iterator, since building the children can reallocate the stack.
        const auto first = std::ssize(_children);
        while (_reader.Read() && _reader.Token() != JsonToken::ArrayEnd) _children.push_back(Build());

        auto array = std::make_shared<JArray>();
        array->List = List<JNode>(std::move_iterator(_children.begin() + first), std::move_iterator(_children.end()));
        _children.resize(first);
        return JNode(std::move(array));
    }

    JsonReader& _reader;
    NumberSpelling _spelling;
    std::vector<JNode> _children;
    Dictionary<std::string_view, JName> _names;
};

}  // namespace

JNode JToken::Parse(std::string_view json, NumberSpelling spelling) {
    JsonReader reader(JsonReader::Borrowed{json});
    reader.Read();
    // Stops at the end of the first text, so `[1] [2]` gives the array that holds 1.
    return ParseToken(reader, spelling);
}

JNode JToken::OptParse(std::string_view json, JNode fallback) {
    try {
        return Parse(json);
    } catch (const Error&) {
        // Text that holds no token does not come here: Parse returns null for it, and so does
        // this.
        return fallback;
    }
}

JNode JToken::ParseToken(JsonReader& reader, NumberSpelling spelling) { return TreeBuilder(reader, spelling).Build(); }

}  // namespace Tavo::Data::Json
