#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base/object/Delegate.h"
#include "engine/base/value/Value.h"
#include "engine/platform/system/Product.h"

namespace Tavo::Data::Persistent {

/// A back end of the save-data store: values and objects under keys, in named modules. SaveData has the contract.
///
/// A form without a module uses the default one, but for Save, SaveAsync, Clear and Release, which act on all.
class ISaveData {
public:
    static constexpr std::string_view DefaultModule = Product::Name;

    virtual ~ISaveData() = default;

    template <class T>
    void Set(std::string_view module, std::string_view key, const T& value) {
        Write(module, key, Boxed(value));
    }
    template <class T>
    void Set(std::string_view key, const T& value) {
        Set(DefaultModule, key, value);
    }
    template <class T>
    T Get(std::string_view module, std::string_view key, T defaultValue) {
        return Unboxed(Read(module, key, TypeOf<T>()), defaultValue);
    }
    template <class T>
    T Get(std::string_view key, T defaultValue) {
        return Get(DefaultModule, key, std::move(defaultValue));
    }

    template <class T>
    void SetValue(std::string_view module, std::string_view key, const T& value) {
        WriteValue(module, key, Boxed(value));
    }
    template <class T>
    void SetValue(std::string_view key, const T& value) {
        SetValue(DefaultModule, key, value);
    }
    template <class T>
    void SetObject(std::string_view module, std::string_view key, const T& obj) {
        WriteObject(module, key, Boxed(obj));
    }
    template <class T>
    void SetObject(std::string_view key, const T& obj) {
        SetObject(DefaultModule, key, obj);
    }

    template <class T>
    T GetValue(std::string_view module, std::string_view key, T defaultValue) {
        return Unboxed(ReadValue(module, key, TypeOf<T>()), defaultValue);
    }
    template <class T>
    T GetValue(std::string_view key, T defaultValue) {
        return GetValue(DefaultModule, key, std::move(defaultValue));
    }
    template <class T>
    T GetObject(std::string_view module, std::string_view key, T defaultObj) {
        return Unboxed(ReadObject(module, key, TypeOf<T>()), defaultObj);
    }
    template <class T>
    T GetObject(std::string_view key, T defaultObj) {
        return GetObject(DefaultModule, key, std::move(defaultObj));
    }

    virtual void Load(std::string_view module = DefaultModule) = 0;
    virtual void LoadAsync(std::string_view module, Action onDone) = 0;
    void LoadAsync(Action onDone) { LoadAsync(DefaultModule, std::move(onDone)); }
    virtual void Delete(std::string_view module, std::string_view key) = 0;
    void Delete(std::string_view key) { Delete(DefaultModule, key); }
    virtual void Save(std::string_view module) = 0;
    virtual void Save() = 0;
    virtual void SaveAsync(std::string_view module, Action onDone) = 0;
    virtual void SaveAsync(Action onDone) = 0;
    virtual void Clear(std::string_view module) = 0;
    virtual void Clear() = 0;
    virtual void Release() = 0;
    virtual void Release(std::string_view module) = 0;

protected:
    virtual void Write(std::string_view module, std::string_view key, const Value& value) = 0;
    virtual void WriteValue(std::string_view module, std::string_view key, const Value& value) = 0;
    virtual void WriteObject(std::string_view module, std::string_view key, const Value& obj) = 0;

    // These give nothing where the caller's default applies.
    virtual std::optional<Value> Read(std::string_view module, std::string_view key, const Type& type) = 0;
    virtual std::optional<Value> ReadValue(std::string_view module, std::string_view key, const Type& type) = 0;
    virtual std::optional<Value> ReadObject(std::string_view module, std::string_view key, const Type& type) = 0;

private:
    template <class T>
    static Value Boxed(const T& value) {
        if constexpr (std::is_base_of_v<Object, T>)
            return &value;
        else
            return value;
    }

    template <class T>
    static T Unboxed(const std::optional<Value>& read, T& defaultValue) {
        return read ? read->As<T>() : std::move(defaultValue);
    }
};

}  // namespace Tavo::Data::Persistent
