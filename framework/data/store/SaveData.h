#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "framework/data/store/ISaveData.h"

namespace Tavo::Data::Persistent {

enum class SaveType { Prefs = 0, Json = 1, Serialization = 3 };
TAVO_ENUM(SaveType, Prefs, Json, Serialization)

/// The player's progress: values and objects under keys, in named modules. For the main thread; see docs/saves.md.
///
/// A write changes memory only, and Save makes it last. A getter gives the caller's default for an absent key and for
/// an object that cannot be read, but the type's zero for a value that does not convert; both failures are logged.
namespace SaveData {

inline constexpr std::string_view DefaultModuleName = ISaveData::DefaultModule;
inline constexpr std::string_view SaveFileExt = ".sav";

/// The folder of the file back ends. It is made, and fixed for the run, when the store is first used.
const std::filesystem::path& SavePath();

SaveType Type();
/// Another type drops the back end, with whatever it had not saved.
void SetType(SaveType type);

/// Applies from the next operation on. What was written under one setting is not found under the other.
bool EncryptSave();
void SetEncryptSave(bool encrypt);

/// Null for an unknown type. Making a back end also sets EncryptSave.
std::shared_ptr<ISaveData> CreateSaveDataInstance(SaveType type, bool encrypt);

namespace Detail {
/// The back end in use, made on demand. Throws when Type names none.
std::shared_ptr<ISaveData> SaveImpl();
}  // namespace Detail

/// Set and Get take the value route for numbers, text, bools and enumerations, and the object route for all else.
template <class T>
void Set(std::string_view module, std::string_view key, const T& value) {
    Detail::SaveImpl()->Set(module, key, value);
}
template <class T>
void Set(std::string_view key, const T& value) {
    Detail::SaveImpl()->Set(key, value);
}
template <class T>
T Get(std::string_view module, std::string_view key, T defaultValue) {
    return Detail::SaveImpl()->Get(module, key, std::move(defaultValue));
}
template <class T>
T Get(std::string_view key, T defaultValue = T()) {
    return Detail::SaveImpl()->Get(key, std::move(defaultValue));
}

template <class T>
void SetValue(std::string_view module, std::string_view key, const T& value) {
    Detail::SaveImpl()->SetValue(module, key, value);
}
template <class T>
void SetValue(std::string_view key, const T& value) {
    Detail::SaveImpl()->SetValue(key, value);
}
template <class T>
T GetValue(std::string_view module, std::string_view key, T defaultValue) {
    return Detail::SaveImpl()->GetValue(module, key, std::move(defaultValue));
}
template <class T>
T GetValue(std::string_view key, T defaultValue = T()) {
    return Detail::SaveImpl()->GetValue(key, std::move(defaultValue));
}

/// Null makes the key absent. An object that cannot be written as JSON is logged, and the entry stays as it was.
template <class T>
void SetObject(std::string_view module, std::string_view key, const T& obj) {
    Detail::SaveImpl()->SetObject(module, key, obj);
}
template <class T>
void SetObject(std::string_view key, const T& obj) {
    Detail::SaveImpl()->SetObject(key, obj);
}
/// For a record, T is a Shared of its class.
template <class T>
T GetObject(std::string_view module, std::string_view key, T defaultObj) {
    return Detail::SaveImpl()->GetObject(module, key, std::move(defaultObj));
}
template <class T>
T GetObject(std::string_view key, T defaultObj = T()) {
    return Detail::SaveImpl()->GetObject(key, std::move(defaultObj));
}

inline void Delete(std::string_view module, std::string_view key) { Detail::SaveImpl()->Delete(module, key); }
inline void Delete(std::string_view key) { Detail::SaveImpl()->Delete(key); }

inline void Load(std::string_view module = DefaultModuleName) { Detail::SaveImpl()->Load(module); }
// Without a module, these act on all. Release forgets what is in memory, and Clear also deletes what was saved.
inline void Save(std::string_view module) { Detail::SaveImpl()->Save(module); }
inline void Save() { Detail::SaveImpl()->Save(); }
inline void Clear(std::string_view module) { Detail::SaveImpl()->Clear(module); }
inline void Clear() { Detail::SaveImpl()->Clear(); }
inline void Release(std::string_view module) { Detail::SaveImpl()->Release(module); }
inline void Release() { Detail::SaveImpl()->Release(); }

// These work on another thread, and call `onDone`, if there is one, on the main one; an error is logged in its place.
// Nothing else may use the store meanwhile.
inline void LoadAsync(std::string_view module, Action onDone) { Detail::SaveImpl()->LoadAsync(module, onDone); }
inline void LoadAsync(Action onDone) { Detail::SaveImpl()->LoadAsync(onDone); }
inline void SaveAsync(std::string_view module, Action onDone) { Detail::SaveImpl()->SaveAsync(module, onDone); }
inline void SaveAsync(Action onDone) { Detail::SaveImpl()->SaveAsync(onDone); }

}  // namespace SaveData
}  // namespace Tavo::Data::Persistent
