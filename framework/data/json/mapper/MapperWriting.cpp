#include <cstdint>
#include <memory>
#include <string>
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

/// A T for each call in progress on this thread, so that no lock is taken, a getter or an exporter may make JSON of its
/// own, and a record that is written again and again finds its room ready.
template <class T>
class PerCall {
public:
    PerCall() : _depth(Depth()++) {
        if (_depth == Items().size()) Items().push_back(std::make_unique<T>());
    }
    ~PerCall() { --Depth(); }
    PerCall(const PerCall&) = delete;
    PerCall& operator=(const PerCall&) = delete;

    T& operator*() const { return *Items()[_depth]; }

private:
    static std::vector<std::unique_ptr<T>>& Items() {
        thread_local std::vector<std::unique_ptr<T>> items;
        return items;
    }
    static std::size_t& Depth() {
        thread_local std::size_t depth = 0;
        return depth;
    }

    std::size_t _depth;
};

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

void CheckDepth(int depth, const Type& type) {
    if (depth > MaxNestingDepth)
        throw JsonException(
            fmt::format("Max allowed object depth reached while trying to export from type {}", type.FullName()));
}

/// The depth is checked before a null is written, so a null nested too deep fails like any other value; a null names
/// the type its member or item is declared as, having none of its own.
void WriteNull(JsonWriter& writer, int depth, const Type& declared) {
    CheckDepth(depth, declared);
    writer.Write(std::nullopt);
}

void WriteBoxed(const Value& value, JsonWriter& writer, int depth, const Type& declared) {
    value.IsNull() ? WriteNull(writer, depth, declared) : WriteValue(ValueRef::Into(value), writer, depth);
}

/// A member, item or entry, which may be declared as a handle, an optional or a Value.
void WriteSlot(ValueRef slot, JsonWriter& writer, int depth) {
    const Type& type = slot.GetType();
    // An optional is written as what it holds, which is read in place rather than boxed.
    if (type.Kind() == TypeKind::Optional)
        return slot.Count() == 0 ? WriteNull(writer, depth, type) : WriteSlot(slot.At(0), writer, depth);
    type.IsNullable() ? WriteBoxed(slot.Get(), writer, depth, type) : WriteValue(slot, writer, depth);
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

void AppendEnumText(std::string& text, ValueRef value) {
    const Type& type = value.GetType();
    const std::int64_t number = type.ReadInteger(value.Address());
    type.Size() == sizeof number ? JsonWriter::AppendText(text, static_cast<std::uint64_t>(number))
                                 : JsonWriter::AppendText(text, number);
}

void WriteEnum(ValueRef value, JsonWriter& writer) {
    std::string text;
    AppendEnumText(text, value);
    writer.WriteVerbatim(text);
}

/// False when the value is one that the general walk must write.
bool AppendScalarText(std::string& text, const ScalarMember& scalar, ValueRef value) {
    if (scalar.Append) {
        scalar.Append(text, value.Address());
        return true;
    }
    const auto& custom = ConversionTables::Custom().Exporters;
    if (!custom.IsEmpty() && custom.Find(&value.GetType())) return false;
    AppendEnumText(text, value);
    return true;
}

/// Writes an object whose members are all scalars as one text, which is much less work than the general walk. False,
/// with nothing written, when a member turns out to need that walk after all.
bool TryWriteScalars(const ObjectMetadata& metadata, ValueRef object, JsonWriter& writer) {
    const PerCall<std::string> room;
    std::string& text = *room;
    text.clear();
    for (const ScalarMember& scalar : metadata.Scalars) {
        text.append(scalar.Lead);
        if (scalar.Field) {
            if (!AppendScalarText(text, scalar, scalar.Field->In(object))) return false;
            continue;
        }
        const Value boxed = scalar.Member->Get(object);
        if (boxed.IsNull()) {
            text.append("null");
            continue;
        }
        const ValueRef value = ValueRef::Into(boxed);
        if (value.GetType() != scalar.Member->GetType() || !AppendScalarText(text, scalar, value)) return false;
    }
    text += '}';
    writer.WriteObjectVerbatim(text);
    return true;
}

void WriteMembers(ValueRef object, JsonWriter& writer, int depth) {
    const ObjectMetadata& metadata = ObjectMetadata::Of(object.GetType());
    const bool isFlat = !metadata.Scalars.empty() && !writer.PrettyPrint && depth < MaxNestingDepth;
    if (isFlat && TryWriteScalars(metadata, object, writer)) return;
    writer.WriteObjectStart();
    for (std::size_t i = 0; i < metadata.Members.size(); ++i) {
        const DataMember* member = metadata.Members[i];
        if (!member->CanRead()) continue;
        writer.WritePropertyName(member->Name(), metadata.QuotedNames[i]);
        if (member->Kind() == MemberKind::Field)
            WriteSlot(static_cast<const FieldInfo*>(member)->In(object), writer, depth + 1);
        else
            WriteBoxed(member->Get(object), writer, depth + 1, member->GetType());
    }
    writer.WriteObjectEnd();
}

void WriteValue(ValueRef value, JsonWriter& writer, int depth) {
    const Type& type = value.GetType();
    CheckDepth(depth, type);

    if (TryWriteAs<std::string, float, double, int, bool, std::int64_t>(type, value, writer)) return;
    if (TryExport(ConversionTables::Custom(), value, writer)) return;
    if (type.IsList()) return WriteList(value, writer, depth);
    if (type.IsDictionary()) return WriteDictionary(value, writer, depth);
    if (TryExport(ConversionTables::Base(), value, writer)) return;
    if (type.Kind() == TypeKind::Enum) return WriteEnum(value, writer);
    WriteMembers(value, writer, depth);
}

}  // namespace

std::string_view ToJsonView(const Value& obj, bool pretty) {
    if (obj.IsNull()) throw ArgumentError("The argument is null: obj");
    const PerCall<JsonWriter> room;
    JsonWriter& writer = *room;
    writer.Reset();
    writer.PrettyPrint = pretty;
    ToJson(obj, writer);
    return writer.ToString();
}

std::string ToJson(const Value& obj, bool pretty) { return std::string(ToJsonView(obj, pretty)); }

void ToJson(const Value& obj, JsonWriter& writer) { WriteBoxed(obj, writer, 0, TypeOf<Value>()); }

}  // namespace Tavo::Data::Json::JsonMapper
