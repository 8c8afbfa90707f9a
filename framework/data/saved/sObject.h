#pragma once

#include <string>

#include "framework/data/store/SaveData.h"

namespace Tavo::Data::Persistent {

/// A record that knows the key under which it is stored. The key is one of its members.
class sObject : public Object {
public:
    const std::string& Key() const { return _key; }

    static void Describe(TypeBuilder<sObject>& type) { type.StoredProperty("Key", &sObject::Key, &sObject::SetKey); }

protected:
    explicit sObject(std::string key) : _key(std::move(key)) {}
    void SetKey(std::string key) { _key = std::move(key); }

private:
    std::string _key;
};

/// The base of a record T that stores itself in the default module. T needs a public default constructor.
template <class T>
class sObjectOf : public sObject {
public:
    /// Writes the record, and flushes the store.
    void Save() const { Save(static_cast<const T&>(*this)); }
    static void Save(const T& obj) {
        SaveData::SetObject(SaveModule, obj.Key(), obj);
        SaveData::Save(SaveModule);
    }

    /// Null when the key holds nothing readable.
    static Shared<T> Load(std::string_view key) { return SaveData::GetObject(SaveModule, key, Shared<T>()); }

protected:
    static constexpr std::string_view SaveModule = SaveData::DefaultModuleName;

    explicit sObjectOf(std::string key = {}) : sObject(std::move(key)) {}
};

}  // namespace Tavo::Data::Persistent
