/*
 * Reads and sets array elements by a name that spells a position, and writes the elements in
 * order. A name that parses goes on to the int form, where Checked guards the list.
 */
#include "framework/data/json/nodes/JArray.h"

#include "engine/base/text/NumberText.h"
#include "framework/data/json/nodes/JNodeErrors.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {

JNode JArray::operator[](std::string_view name) const {
    // A name that spells no integer gets the base's JInvalidTypeException, not the index error.
    const auto index = TryParseNumber<int>(name);
    return index ? (*this)[*index] : JToken::operator[](name);
}

void JArray::Set(std::string_view name, JNode node) {
    const auto index = TryParseNumber<int>(name);
    index ? Set(*index, std::move(node)) : JToken::Set(name, std::move(node));
}

void JArray::Write(JsonWriter& writer) const {
    writer.WriteArrayStart();
    for (const JNode& element : List) element->Write(writer);
    writer.WriteArrayEnd();
}

int JArray::Checked(int index) const {
    if (!List.HasIndex(index)) throw JIndexOutOfRangeException(*this, index);
    return index;
}

}  // namespace Tavo::Data::Json
