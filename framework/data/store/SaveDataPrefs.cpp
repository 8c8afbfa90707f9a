#include "framework/data/store/SaveDataPrefs.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/platform/store/KeyValueStore.h"
#include "framework/data/json/JsonUtil.h"
#include "framework/data/store/SaveData.h"
#include "framework/extension/reflection/ObjectExtension.h"
#include "framework/security/PrefsAES.h"

namespace Tavo::Data::Persistent {
namespace {

namespace PrefsAES = Security::PrefsAES;

/// "module.key": kept on the stack when it is as short as the names of the game's entries.
class EntryName {
public:
    EntryName(std::string_view module, std::string_view key) {
        const std::size_t size = module.size() + 1 + key.size();
        char* name = _short.data();
        if (size > _short.size()) {
            _long.resize(size);
            name = _long.data();
        }
        std::ranges::copy(module, name);
        name[module.size()] = '.';
        std::ranges::copy(key, name + module.size() + 1);
        _name = {name, size};
    }
    EntryName(const EntryName&) = delete;
    EntryName& operator=(const EntryName&) = delete;

    operator std::string_view() const { return _name; }

private:
    std::array<char, 96> _short;
    std::string _long;
    std::string_view _name;
};

std::string ReadEntry(std::string_view module, std::string_view key) {
    return (SaveData::EncryptSave() ? PrefsAES::GetString : KeyValueStore::GetString)(EntryName(module, key), {});
}

void WriteEntry(std::string_view module, std::string_view key, std::string_view text) {
    (SaveData::EncryptSave() ? PrefsAES::SetString : KeyValueStore::SetString)(EntryName(module, key), text);
}

}  // namespace

void SaveDataPrefs::WriteValue(std::string_view module, std::string_view key, const Value& value) {
    value.IsNull() ? Delete(module, key) : WriteEntry(module, key, TextForm(value));
}

void SaveDataPrefs::WriteObject(std::string_view module, std::string_view key, const Value& obj) {
    if (obj.IsNull()) return Delete(module, key);
    if (const auto json = Json::JsonUtil::ToJsonView(obj)) WriteEntry(module, key, *json);
}

std::optional<Value> SaveDataPrefs::ReadValue(std::string_view module, std::string_view key, const Type& type) {
    const std::string text = ReadEntry(module, key);
    if (text.empty()) return std::nullopt;
    return Extension::ObjectExtension::CastType(text, type);
}

std::optional<Value> SaveDataPrefs::ReadObject(std::string_view module, std::string_view key, const Type& type) {
    const std::string text = ReadEntry(module, key);
    if (text.empty()) return std::nullopt;
    std::optional<Value> read = Json::JsonUtil::TryToObject(type, text);
    // The reader's error shows the text; this names the entry, which goes back to its defaults.
    if (!read)
        Logger::Warning(
            fmt::format("The saved {} cannot be read and starts afresh.", std::string_view(EntryName(module, key))));
    return read;
}

void SaveDataPrefs::Delete(std::string_view module, std::string_view key) {
    (SaveData::EncryptSave() ? PrefsAES::DeleteKey : KeyValueStore::DeleteKey)(EntryName(module, key));
}

void SaveDataPrefs::Save() { KeyValueStore::Flush(); }
void SaveDataPrefs::Clear() { KeyValueStore::DeleteAll(); }

void SaveDataPrefs::Load(std::string_view) { throw Error("SaveData - Prefs not support load!"); }
void SaveDataPrefs::LoadAsync(std::string_view, Action) { throw Error("SaveData - Prefs not support async load!"); }
void SaveDataPrefs::Clear(std::string_view) { throw Error("SaveData - Prefs not support clear with module!"); }

void SaveDataPrefs::SaveAsync(Action) {
    Save();
    throw Error("SaveData - Prefs not support async save!");
}

}  // namespace Tavo::Data::Persistent
