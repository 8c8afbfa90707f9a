#include <memory>
#include <vector>

#include <fmt/format.h>

#include "framework/data/json/JsonException.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/json/mapper/ConversionTables.h"
#include "framework/data/json/mapper/ObjectMetadata.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json::JsonMapper {
namespace {

void WriteValue(ValueRef value, JsonWriter& writer, int depth);

/// Writes a value whose type is exactly one of these: no base has to be looked for.
template <class... T>
bool TryWriteAs(const Type& type, ValueRef value, JsonWriter& writer) {
    return ((type == TypeOf<T>() && (writer.Write(*static_cast<const T*>(value.Address())), true)) || ...);
}

bool TryExport(const ConversionTables& tables, ValueRef value, JsonWriter& writer) {
    const ExporterFunc* exporter = tables.Exporters.Find(&value.GetType());
    if (exporter) (*exporter)(value, writer);
    return exporter != nullptr;
}

void WriteBoxed(const Value& value, JsonWriter& writer, int depth) {
    value.IsNull() ? writer.Write(std::nullopt) : WriteValue(ValueRef::Into(value), writer, depth);
}

/// A member, item or entry, which may be declared as a handle, an optional or a Value.
void WriteSlot(ValueRef slot, JsonWriter& writer, int depth) {
    const Type& type = slot.GetType();
    // An optional is written as what it holds, which is read in place rather than boxed.
    if (type.Kind() == TypeKind::Optional)
        return slot.Count() == 0 ? writer.Write(std::nullopt) : WriteSlot(slot.At(0), writer, depth);
    type.IsNullable() ? WriteBoxed(slot.Get(), writer, depth) : WriteValue(slot, writer, depth);
}

void WriteList(ValueRef list, JsonWriter& writer, int depth) {
    writer.WriteArrayStart();
    for (int i = 0; i < list.Count(); ++i) WriteSlot(list.At(i), writer, depth + 1);
    writer.WriteArrayEnd();
}

void WriteDictionary(ValueRef dictionary, JsonWriter& writer, int depth) {
    writer.WriteObjectStart();
    dictionary.ForEachEntry([&](ValueRef key, ValueRef value) {
        writer.WritePropertyName(key.Get().ToString());
        WriteSlot(value, writer, depth + 1);
    });
    writer.WriteObjectEnd();
}

void WriteEnum(ValueRef value, JsonWriter& writer) {
    const Type& type = value.GetType();
    const std::int64_t number = type.ReadInteger(value.Address());
    type.Size() == sizeof number ? writer.Write(static_cast<std::uint64_t>(number)) : writer.Write(number);
}

void WriteMembers(ValueRef object, JsonWriter& writer, int depth) {
    writer.WriteObjectStart();
    const ObjectMetadata& metadata = ObjectMetadata::Of(object.GetType());
    for (std::size_t i = 0; i < metadata.Members.size(); ++i) {
        const DataMember* member = metadata.Members[i];
        if (!member->CanRead()) continue;
        writer.WritePropertyName(member->Name(), metadata.QuotedNames[i]);
        if (member->Kind() == MemberKind::Field)
            WriteSlot(static_cast<const FieldInfo*>(member)->In(object), writer, depth + 1);
        else
            WriteBoxed(member->Get(object), writer, depth + 1);
    }
    writer.WriteObjectEnd();
}

void WriteValue(ValueRef value, JsonWriter& writer, int depth) {
    const Type& type = value.GetType();
    if (depth > MaxNestingDepth)
        throw JsonException(
            fmt::format("Max allowed object depth reached while trying to export from type {}", type.FullName()));

    if (TryWriteAs<std::string, float, double, int, bool, std::int64_t>(type, value, writer)) return;
    if (type.IsList()) return WriteList(value, writer, depth);
    if (type.IsDictionary()) return WriteDictionary(value, writer, depth);
    if (TryExport(ConversionTables::Custom(), value, writer) || TryExport(ConversionTables::Base(), value, writer))
        return;
    if (type.Kind() == TypeKind::Enum) return WriteEnum(value, writer);
    WriteMembers(value, writer, depth);
}

}  // namespace

std::string_view ToJsonView(const Value& obj, bool pretty) {
    if (obj.IsNull()) throw ArgumentError("The argument is null: obj");
    // Each thread keeps a writer for each call in progress on it, so that no lock is taken, a getter or an exporter
    // may make JSON of its own, and a record that is written again and again finds its room ready.
    thread_local std::vector<std::unique_ptr<JsonWriter>> writers;
    thread_local std::size_t depth = 0;
    if (depth == writers.size()) writers.push_back(std::make_unique<JsonWriter>());
    JsonWriter& writer = *writers[depth];
    writer.Reset();
    writer.PrettyPrint = pretty;
    struct Nesting {
        std::size_t& Depth;
        ~Nesting() { --Depth; }
    } const nesting{++depth};
    ToJson(obj, writer);
    return writer.ToString();
}

std::string ToJson(const Value& obj, bool pretty) { return std::string(ToJsonView(obj, pretty)); }

void ToJson(const Value& obj, JsonWriter& writer) { WriteBoxed(obj, writer, 0); }

}  // namespace Tavo::Data::Json::JsonMapper
