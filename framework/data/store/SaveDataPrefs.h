#pragma once

#include "framework/data/store/SaveDataBase.h"

namespace Tavo::Data::Persistent {

/// Keeps each key as the text entry "module.key" of the engine's KeyValueStore; an empty text counts as absent.
///
/// It has no modules of its own: loading, clearing one module and the asynchronous forms throw, Save flushes the whole
/// store, and Clear empties it, other code's entries too.
class SaveDataPrefs final : public SaveDataBase {
public:
    explicit SaveDataPrefs(bool encrypt) : SaveDataBase(encrypt) {}

    using ISaveData::Delete;
    using ISaveData::LoadAsync;

    void Load(std::string_view module = DefaultModule) override;
    void LoadAsync(std::string_view module, Action onDone) override;
    void Delete(std::string_view module, std::string_view key) override;
    void Save(std::string_view) override { Save(); }
    void Save() override;
    void SaveAsync(std::string_view, Action onDone) override { SaveAsync(onDone); }
    void SaveAsync(Action onDone) override;
    void Clear(std::string_view module) override;
    void Clear() override;
    void Release() override {}
    void Release(std::string_view) override {}

private:
    void WriteValue(std::string_view module, std::string_view key, const Value& value) override;
    void WriteObject(std::string_view module, std::string_view key, const Value& obj) override;
    std::optional<Value> ReadValue(std::string_view module, std::string_view key, const Type& type) override;
    std::optional<Value> ReadObject(std::string_view module, std::string_view key, const Type& type) override;
};

}  // namespace Tavo::Data::Persistent
