#pragma once

#include "framework/data/store/SaveDataFiles.h"
#include "framework/data/store/SaveDataObject.h"

namespace Tavo::Data::Persistent {

/// Keeps the values themselves, and writes a module with BinarySerializer; Save throws for a value that it refuses.
/// GetObject throws InvalidCastError for a value of another type. SaveData::EncryptSave changes only the file's name.
class SaveDataSerialization final : public SaveDataFiles<SaveDataObject> {
public:
    explicit SaveDataSerialization(bool encrypt) : SaveDataFiles(encrypt) {}

    using ISaveData::Delete;
    void Delete(std::string_view module, std::string_view key) override;

private:
    bool KeepsJson() const override { return false; }
    void WriteValue(std::string_view module, std::string_view key, const Value& value) override;
    void WriteObject(std::string_view module, std::string_view key, const Value& obj) override {
        WriteValue(module, key, obj);
    }
    std::optional<Value> ReadValue(std::string_view module, std::string_view key, const Type& type) override;
    std::optional<Value> ReadObject(std::string_view module, std::string_view key, const Type& type) override;

    Shared<SaveDataObject> Decode(const std::string& file) const override;
    std::string Encode(const SaveDataObject& module) const override;
};

}  // namespace Tavo::Data::Persistent
