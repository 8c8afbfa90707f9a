#pragma once

#include "framework/data/json/nodes/JObject.h"
#include "framework/data/store/SaveDataFiles.h"

namespace Tavo::Data::Persistent {

/// Keeps a module as a JSON object with a member to each key: a value as a string of its text, an object as itself.
/// The file is indented or, under SaveData::EncryptSave, compact and enciphered.
class SaveDataJson final : public SaveDataFiles<Json::JObject> {
public:
    explicit SaveDataJson(bool encrypt) : SaveDataFiles(encrypt) {}

    using ISaveData::Delete;
    void Delete(std::string_view module, std::string_view key) override { GetModule(module).Remove(key); }

private:
    void WriteValue(std::string_view module, std::string_view key, const Value& value) override;
    void WriteObject(std::string_view module, std::string_view key, const Value& obj) override;
    std::optional<Value> ReadValue(std::string_view module, std::string_view key, const Type& type) override;
    std::optional<Value> ReadObject(std::string_view module, std::string_view key, const Type& type) override;

    Shared<Json::JObject> Decode(const std::string& file) const override;
    std::string Encode(const Json::JObject& module) const override;
    void PrepareWorker() const override;
};

}  // namespace Tavo::Data::Persistent
