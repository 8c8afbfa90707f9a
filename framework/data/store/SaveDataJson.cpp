#include "framework/data/store/SaveDataJson.h"

#include "framework/data/json/JsonException.h"
#include "framework/data/json/JsonUtil.h"
#include "framework/data/store/SaveData.h"
#include "framework/data/store/SaveDataInterface.h"
#include "framework/extension/reflection/ObjectExtension.h"

namespace Tavo::Data::Persistent {

using namespace Json;

namespace {

/// A node's float would cut a double or a decimal to seven digits.
JNode ParseExactly(std::string_view json) { return JToken::Parse(json, NumberSpelling::Kept); }

}  // namespace

void SaveDataJson::WriteValue(std::string_view module, std::string_view key, const Value& value) {
    GetModule(module).Set(key, value.IsNull() ? JNode() : JNode(TextForm(value)));
}

void SaveDataJson::WriteObject(std::string_view module, std::string_view key, const Value& obj) {
    if (obj.IsNull()) return Delete(module, key);
    if (const auto json = JsonUtil::ToJson(obj)) GetModule(module).Set(key, ParseExactly(*json));
}

std::optional<Value> SaveDataJson::ReadValue(std::string_view module, std::string_view key, const Type& type) {
    const JNode member = GetModule(module)[key];
    if (!member->IsValid()) return std::nullopt;
    return Extension::ObjectExtension::CastType(member->IsValue() ? member->AsValue() : Value(member->ToString()),
                                                type);
}

std::optional<Value> SaveDataJson::ReadObject(std::string_view module, std::string_view key, const Type& type) {
    const JNode member = GetModule(module)[key];
    return member->IsValid() ? JsonUtil::TryToObject(type, member->ToString()) : std::nullopt;
}

Shared<JObject> SaveDataJson::Decode(const std::string& file) const {
    const std::string text = SaveData::EncryptSave() ? SaveDataInterface::Decrypt(file) : file;
    if (text.empty()) return nullptr;
    Shared<JObject> module = ParseExactly(text).As<JObject>();
    if (!module) throw JsonException("The save file does not hold a JSON object");
    return module;
}

std::string SaveDataJson::Encode(const JObject& module) const {
    return SaveData::EncryptSave() ? SaveDataInterface::Encrypt(module.ToString()) : module.ToFormatString();
}

void SaveDataJson::PrepareWorker() const {
    // The cipher loads its key asset at first use, and assets belong to the main thread.
    if (SaveData::EncryptSave()) SaveDataInterface::Encrypt("");
}

}  // namespace Tavo::Data::Persistent
