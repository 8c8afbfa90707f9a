#include "framework/data/store/SaveDataSerialization.h"

#include <fmt/format.h>

#include "engine/reflect/BinarySerializer.h"
#include "engine/reflect/Cloner.h"
#include "framework/extension/reflection/ObjectExtension.h"

namespace Tavo::Data::Persistent {
namespace {

/// The table must keep its objects alive. One that no Shared holds can only be copied.
Value Owning(const Value& value) {
    Object* object = value.AsObject();
    if (!object) return value;
    return object->weak_from_this().expired() ? Cloner().Clone(*object) : SharedFrom(object);
}

}  // namespace

void SaveDataSerialization::Delete(std::string_view module, std::string_view key) {
    GetModule(module).Data.Remove(std::string(key));
}

void SaveDataSerialization::WriteValue(std::string_view module, std::string_view key, const Value& value) {
    GetModule(module).Data.Set(std::string(key), Owning(value));
}

std::optional<Value> SaveDataSerialization::ReadValue(std::string_view module, std::string_view key, const Type& type) {
    const Value value = GetModule(module).Find(std::string(key), type);
    if (value.IsNull()) return std::nullopt;
    return Extension::ObjectExtension::CastType(value, type);
}

std::optional<Value> SaveDataSerialization::ReadObject(std::string_view module, std::string_view key,
                                                       const Type& type) {
    Value value = GetModule(module).Find(std::string(key), type);
    if (value.IsNull()) return std::nullopt;
    // Unboxing checks everything else, but would let a number widen.
    if (type.IsNumber() && value.GetType() != type)
        throw InvalidCastError(fmt::format("Cannot read {} as {}.", value.GetType().Name(), type.Name()));
    return value;
}

Shared<SaveDataObject> SaveDataSerialization::Decode(const std::string& file) const {
    const Value read = BinarySerializer::Deserialize(BytesOf(file), &TypeOf<SaveDataObject>());
    return read.Is<Shared<SaveDataObject>>() ? read.As<Shared<SaveDataObject>>() : nullptr;
}

std::string SaveDataSerialization::Encode(const SaveDataObject& module) const {
    return TextOf(BinarySerializer::Serialize(&module));
}

}  // namespace Tavo::Data::Persistent
