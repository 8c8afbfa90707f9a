/*
 * Writes a product's type and position as JSON, and keeps the text together with the values it was
 * made from. The members are public and can change unnoticed, so each call compares them with
 * those values.
 */
#include "game/farm/products/ProductData.h"

#include <fmt/format.h>

#include "engine/base/text/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Game {

const std::string& ProductData::Json() const {
    // An empty text means that none was written yet, since even an empty object has its braces.
    const bool isSame = !_json.empty() && _jsonType == Type && _jsonPosition.X == Position.X &&
                        _jsonPosition.Y == Position.Y && _jsonPosition.Z == Position.Z;
    if (isSame) return _json;
    Data::Json::JsonWriter writer;
    writer.WriteObjectStart();
    writer.WritePropertyName("Type");
    writer.Write(Type);
    writer.WritePropertyName("Position");
    // As the mapper writes every vector.
    writer.Write(fmt::format("{},{},{}", FormatNumber(Position.X), FormatNumber(Position.Y), FormatNumber(Position.Z)));
    writer.WriteObjectEnd();
    _json = writer.ToString();
    _jsonType = Type;
    _jsonPosition = Position;
    return _json;
}

void ProductData::Describe(TypeBuilder<ProductData>& type) {
    type.Field("Type", &ProductData::Type).Field("Position", &ProductData::Position);
}

}  // namespace Tavo::Game
