#include "framework/data/store/SaveDataObject.h"

#include "engine/reflect/BinarySerializer.h"

namespace Tavo::Data::Persistent {
namespace {

struct PackedValue {
    Bytes Serialized;
};

using PackedTable = Dictionary<std::string, Bytes>;

PackedTable Pack(const SaveDataObject& module) {
    PackedTable table;
    for (const auto& [key, value] : module.Data) {
        const auto* packed = value.TryGet<PackedValue>();
        table.Add(key, packed ? packed->Serialized : BinarySerializer::Serialize(value));
    }
    return table;
}

void Adopt(SaveDataObject& module, const PackedTable& table) {
    for (const auto& [key, bytes] : table) module.Data.Set(key, PackedValue{bytes});
}

}  // namespace

Value SaveDataObject::Find(const std::string& key, const Type& likely) {
    Value* value = Data.Find(key);
    if (!value) return {};
    if (const auto* packed = value->TryGet<PackedValue>())
        *value = BinarySerializer::Deserialize(packed->Serialized, &likely);
    return *value;
}

void SaveDataObject::Describe(TypeBuilder<SaveDataObject>& type) {
    type.Attribute(SerializableAttribute{}).StoredProperty("Data", &Pack, &Adopt);
}

}  // namespace Tavo::Data::Persistent
