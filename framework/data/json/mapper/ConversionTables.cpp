/*
 * Fills the tables that turn values into JSON scalars and back. The templates expand a list of
 * types into one table entry for each, and the two RegisterBase functions use them to build the
 * fixed Base table on first use. The Register functions of JsonMapper write to the separate Custom
 * table, which reading consults before Base. Entries are keyed by the addresses of Type objects,
 * so a lookup must use the same object that the registration did.
 */
#include "framework/data/json/mapper/ConversionTables.h"

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/base/maths/Vector4.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/text/Base64.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/text/Strings.h"
#include "engine/base/time/DateTime.h"
#include "engine/base/value/Convert.h"
#include "engine/render/texture/Texture2D.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {
namespace {

template <class TVector>
using ComponentOf = std::remove_reference_t<decltype(TVector()[0])>;

// Holds for a type that is nothing but its components, all of one size: 12 bytes of 4-byte
// components give 3. A further field or padding would be counted as components.
template <class TVector>
constexpr int ComponentCount = sizeof(TVector) / sizeof(ComponentOf<TVector>);

/// Writes each T as the TWritten that it converts to.
template <class TWritten, class... T>
void ExportAs(ConversionTables& tables) {
    (tables.Exporters.Set(&TypeOf<T>(),
                          [](ValueRef value, JsonWriter& writer) { writer.Write(TWritten(value.As<T>())); }),
     ...);
}

template <class... T>
void ExportAsText(ConversionTables& tables) {
    (tables.Exporters.Set(&TypeOf<T>(),
                          [](ValueRef value, JsonWriter& writer) { writer.Write(value.Get().ToString()); }),
     ...);
}

// Joins the components in index order with commas, as in "1,2,3", which is the form that
// ImportComponents splits again. A change to one needs the same change to the other.
template <class TVector>
void ExportComponents(ValueRef value, JsonWriter& writer) {
    List<std::string> parts;
    for (int i = 0; i < ComponentCount<TVector>; ++i) parts.Add(FormatNumber(value.As<TVector>()[i]));
    writer.Write(Strings::Join(parts, ","));
}

template <class... TVector>
void ExportVectors(ConversionTables& tables) {
    (tables.Exporters.Set(&TypeOf<TVector>(), &ExportComponents<TVector>), ...);
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything; what it needs
// has to come from the template's types.
template <class TJson, class TValue>
void Import(ConversionTables& tables, Value (*importer)(const Value&)) {
    tables.Importers.Set({&TypeOf<TJson>(), &TypeOf<TValue>()}, importer);
}

template <class TJson, class... TValue>
void ImportByChangeType(ConversionTables& tables) {
    (Import<TJson, TValue>(tables, [](const Value& json) { return ChangeType(json, TypeOf<TValue>()); }), ...);
}

template <class TVector>
Value ImportComponents(const Value& json) {
    const List<std::string> parts = Strings::Split(json.As<std::string>(), ',');
    TVector vector;
    for (int i = 0; i < ComponentCount<TVector>; ++i) vector[i] = ParseNumber<ComponentOf<TVector>>(parts[i]);
    return vector;
}

template <class... TVector>
void ImportVectors(ConversionTables& tables) {
    (Import<std::string, TVector>(tables, &ImportComponents<TVector>), ...);
}

void ExportTexture(ValueRef texture, JsonWriter& writer) {
    writer.Write(Base64::Encode(texture.As<Texture2D>().EncodeToPng()));
}

// The 1 by 1 size is a mere start: the picture comes from the decoded bytes, the reverse of
// ExportTexture.
Value ImportTexture(const Value& json) {
    const auto texture = MakeShared<Texture2D>(1, 1);
    texture->LoadImage(Base64::Decode(json.As<std::string>()));
    return texture;
}

// The narrow integers widen to int and std::uint32_t to std::uint64_t. The wider type holds every
// value of the narrower, so 65535 from a std::uint16_t is written unchanged.
void RegisterBaseExporters(ConversionTables& tables) {
    ExportAs<int, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t>(tables);
    ExportAs<std::uint64_t, std::uint32_t, std::uint64_t>(tables);
    ExportAs<Decimal, Decimal>(tables);
    ExportAsText<char16_t, DateTime, Guid>(tables);
    tables.Exporters.Set(&TypeOf<Texture2D>(), &ExportTexture);
    ExportVectors<Vector2, Vector3, Vector4, Vector2Int, Vector3Int, Quaternion, Color>(tables);
}

// The first type of each call is that of the token and the rest are targets. A pair of equal
// types, such as int to int, is left out because ReadScalar returns such a value before it looks
// here.
void RegisterBaseImporters(ConversionTables& tables) {
    ImportByChangeType<int, std::uint8_t, std::uint64_t, std::int64_t, std::int8_t, std::int16_t, std::uint16_t,
                       std::uint32_t, float, double>(tables);
    ImportByChangeType<std::int64_t, std::uint32_t, std::uint64_t>(tables);
    ImportByChangeType<std::string, char16_t, DateTime>(tables);
    Import<std::string, Guid>(tables, [](const Value& json) { return Value(Guid::Parse(json.As<std::string>())); });
    Import<std::string, Texture2D>(tables, &ImportTexture);
    ImportVectors<Vector2, Vector3, Vector4, Vector2Int, Vector3Int, Quaternion, Color>(tables);
}

}  // namespace

// C++ runs the initializer once, even when several threads arrive together, and the table is const
// from then on, so readers need no lock.
const ConversionTables& ConversionTables::Base() {
    static const ConversionTables base = [] {
        ConversionTables tables;
        RegisterBaseExporters(tables);
        RegisterBaseImporters(tables);
        return tables;
    }();
    return base;
}

ConversionTables& ConversionTables::Custom() {
    static ConversionTables custom;
    return custom;
}

void JsonMapper::RegisterExporter(const Type& type, ExporterFunc exporter) {
    ConversionTables::Custom().Exporters.Set(&type, std::move(exporter));
}

// The target is reduced as ReadScalar reduces it, so an importer registered for an optional or a
// handle also serves the type inside, and the other way round. The token's type is kept as given.
void JsonMapper::RegisterImporter(const Type& json, const Type& target, ImporterFunc importer) {
    ConversionTables::Custom().Importers.Set({&json, &ValueTypeOf(target)}, std::move(importer));
}

// Clears the custom exporters alone; those of Base apply again to the types that had been
// overridden.
void JsonMapper::UnRegisterExporters() { ConversionTables::Custom().Exporters.Clear(); }
void JsonMapper::UnRegisterImporters() { ConversionTables::Custom().Importers.Clear(); }

}  // namespace Tavo::Data::Json
