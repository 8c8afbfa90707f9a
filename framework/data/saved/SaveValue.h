#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/object/Multicast.h"
#include "framework/data/store/SaveData.h"

namespace Tavo::Data::Persistent {

/// Something that is bound to a key of the store's default module.
class SaveValue {
public:
    std::string Key;

    static void Describe(TypeBuilder<SaveValue>& type) { type.Field("Key", &SaveValue::Key); }

protected:
    static constexpr std::string_view SaveModule = SaveData::DefaultModuleName;

    explicit SaveValue(std::string key) : Key(std::move(key)) {}
};

/// A T in the store. A set writes through without flushing, and a read is cached until the next set through this
/// object: it does not see what another object of the same key writes meanwhile.
template <class T>
class SaveValueOf : public SaveValue {
public:
    /// Bind handlers to their object, as `{this, &Hud::OnCoin}` does: they stay for the run, or until it is gone.
    using Callback = Multicast<void(T)>;

    /// The default, while the store has nothing under the key.
    const T& Value() const {
        if (_needUpdateValue) {
            _currentValue = SaveData::GetValue(SaveModule, Key, _defaultValue);
            _needUpdateValue = false;
        }
        return _currentValue;
    }

    /// Runs the key's callback, even when the value is the same as before.
    void SetValue(T value) {
        SaveData::SetValue(SaveModule, Key, value);
        _needUpdateValue = true;
        OnChangeValue()(value);
    }

    /// Shared by all saved values of this type and key.
    Callback& OnChangeValue() const { return OnChangeValueDic()[Key]; }
    void SetOnChangeValue(Callback callback) { OnChangeValue() = std::move(callback); }
    /// A copy: changing it changes nothing until it is given to SetOnChangeValue.
    static Callback GetCallback(const std::string& key) { return OnChangeValueDic()[key]; }

protected:
    SaveValueOf(std::string key, T defaultValue) : SaveValue(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    T _defaultValue;

private:
    static std::unordered_map<std::string, Callback>& OnChangeValueDic() {
        static std::unordered_map<std::string, Callback> callbacks;
        return callbacks;
    }

    mutable T _currentValue{};
    mutable bool _needUpdateValue = true;
};

}  // namespace Tavo::Data::Persistent
