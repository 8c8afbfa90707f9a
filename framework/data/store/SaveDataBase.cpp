#include "framework/data/store/SaveDataBase.h"

#include <fmt/format.h>

#include "engine/base/numbers/Decimal.h"
#include "engine/base/text/Format.h"
#include "framework/data/store/SaveData.h"
#include "framework/data/store/SaveDataInterface.h"

namespace Tavo::Data::Persistent {
namespace {

/// From an enumeration to its integer, or back.
Value WithSameNumber(const Value& value, const Type& type) {
    return type.FromInteger(value.GetType().ReadInteger(value.Address()));
}

}  // namespace

SaveDataBase::SaveDataBase(bool encrypt) { SaveData::SetEncryptSave(encrypt); }

const List<const Type*>& SaveDataBase::ValueTypeDefine() {
    static const List<const Type*> types = {
        &TypeOf<std::int16_t>(), &TypeOf<std::uint16_t>(), &TypeOf<int>(),         &TypeOf<std::uint32_t>(),
        &TypeOf<std::int64_t>(), &TypeOf<std::uint64_t>(), &TypeOf<float>(),       &TypeOf<double>(),
        &TypeOf<Decimal>(),      &TypeOf<std::string>(),   &TypeOf<std::uint8_t>()};
    return types;
}

std::filesystem::path SaveDataBase::GetSavePath(std::string_view module) {
    const std::string name = SaveData::EncryptSave() ? SaveDataInterface::GetMd5(module) : std::string(module);
    if (name.find_first_of(std::string{'/', '\\', '\0'}) != std::string::npos)
        throw ArgumentError(fmt::format("'{}' cannot be the name of a save file.", name));
    return SaveData::SavePath() / (name + std::string(SaveData::SaveFileExt));
}

std::string SaveDataBase::TextForm(const Value& value) {
    return value.Is<float>() || value.Is<double>() ? FormatValue(value, "R") : value.ToString();
}

const Type* SaveDataBase::ValueRouteOf(const Type& type) const {
    if (IsValueType(type) || (KeepsJson() && type.Kind() == TypeKind::Bool)) return &type;
    return KeepsJson() && type.Kind() == TypeKind::Enum ? type.ElementType() : nullptr;
}

void SaveDataBase::Write(std::string_view module, std::string_view key, const Value& value) {
    const Type* route = value.IsNull() ? nullptr : ValueRouteOf(value.GetType());
    if (!route) return WriteObject(module, key, value);
    WriteValue(module, key, *route == value.GetType() ? value : WithSameNumber(value, *route));
}

std::optional<Value> SaveDataBase::Read(std::string_view module, std::string_view key, const Type& type) {
    // An optional is written as what it holds.
    const Type& held = type.Kind() == TypeKind::Optional ? *type.ElementType() : type;
    const Type* route = ValueRouteOf(held);
    if (!route) return ReadObject(module, key, type);
    std::optional<Value> read = ReadValue(module, key, *route);
    if (read && *route != held) return WithSameNumber(*read, held);
    return read;
}

}  // namespace Tavo::Data::Persistent
