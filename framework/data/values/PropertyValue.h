#pragma once

#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/object/Multicast.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/value/Value.h"
#include "framework/data/values/Arithmetic.h"

namespace Tavo::Data {

/// A stat made of a base, a buff and an equipment part. Subclasses say how the parts combine into `Value`.
///
/// Setting a part runs its callback and then OnValueChange, each with the old and the new value, changed or not.
template <class T>
class PropertyValue {
public:
    using Callback = Multicast<void(T oldValue, T newValue)>;

    Callback OnValueChange;
    Callback OnBaseValueChange;
    Callback OnBuffValueChange;
    Callback OnEquipValueChange;

    PropertyValue() = default;
    explicit PropertyValue(T baseValue) : _baseValue(std::move(baseValue)) {}
    virtual ~PropertyValue() = default;

    /// Here a value of its own, which the parts do not touch.
    virtual T Value() const { return _value; }
    virtual void SetValue(T value) { _value = std::move(value); }

    const T& BaseValue() const { return _baseValue; }
    void SetBaseValue(T value) { SetPart(_baseValue, value, OnBaseValueChange); }
    const T& BuffValue() const { return _buffValue; }
    void SetBuffValue(T value) { SetPart(_buffValue, value, OnBuffValueChange); }
    const T& EquipValue() const { return _equipValue; }
    void SetEquipValue(T value) { SetPart(_equipValue, value, OnEquipValueChange); }

    /// Sets the base, and empties the other two parts.
    virtual void Reset(T baseValue) {
        SetBaseValue(std::move(baseValue));
        SetBuffValue(T());
        SetEquipValue(T());
    }

private:
    void SetPart(T& part, const T& value, const Callback& onPartChange) {
        const T combined = Value();
        onPartChange(std::exchange(part, value), value);
        OnValueChange(combined, Value());
    }

    T _value{};
    T _baseValue{};
    T _buffValue{};
    T _equipValue{};
};

/// A stat whose parts add up. Setting `Value` sets the base. Floats less than 1e-6 apart are equal.
template <class T>
class PropertyNumber : public PropertyValue<T> {
public:
    PropertyNumber(T baseValue = 0) : PropertyValue<T>(baseValue) {}
    operator T() const { return Value(); }

    T Value() const override {
        return Arithmetic::Add(Arithmetic::Add(this->BaseValue(), this->BuffValue()), this->EquipValue());
    }
    void SetValue(T value) override { this->SetBaseValue(value); }

    /// These replace the stat by a new one, with the whole result as its base and no subscribers.
    PropertyNumber& operator++() { return *this = Arithmetic::Add(Value(), T{1}); }
    PropertyNumber& operator--() { return *this = Arithmetic::Subtract(Value(), T{1}); }
    /// These give the stat as it was, subscribers and all.
    PropertyNumber operator++(int) {
        PropertyNumber old = *this;
        ++*this;
        return old;
    }
    PropertyNumber operator--(int) {
        PropertyNumber old = *this;
        --*this;
        return old;
    }

    bool Equals(T number) const {
        if constexpr (std::integral<T>)
            return Value() == number;
        else
            return std::abs(Value() - number) < 1e-6;
    }
    /// False for a Value that holds anything but this class.
    bool Equals(const std::same_as<Engine::Value> auto& other) const {
        return other.template Is<PropertyNumber>() && Equals(other.template TryGet<PropertyNumber>()->Value());
    }
    template <class U>
    requires std::same_as<U, PropertyNumber> || std::same_as<U, T>
    bool operator==(const U& other) const { return Equals(static_cast<T>(other)); }
    int CompareTo(T number) const requires std::integral<T> { return (Value() > number) - (Value() < number); }
    std::size_t Hash() const { return std::hash<T>{}(Value()); }

    /// An int in the current culture, and a float in the invariant one.
    std::string ToString() const {
        return FormatNumber(Value(), {}, std::integral<T> ? Culture::Current() : Culture::Invariant());
    }
    std::string ToString(std::string_view format) const { return FormatNumber(Value(), format, Culture::Current()); }
};

using PropertyInt = PropertyNumber<int>;
using PropertyFloat = PropertyNumber<float>;

/// A stat whose buff, while it is not null, stands in for its base. T is a handle. Setting `Value` sets the base.
template <class T>
class PropertyObject : public PropertyValue<T> {
public:
    PropertyObject(T baseValue) : PropertyValue<T>(std::move(baseValue)) {}
    operator T() const { return Value(); }

    T Value() const override { return this->BuffValue() ? this->BuffValue() : this->BaseValue(); }
    void SetValue(T value) override { this->SetBaseValue(std::move(value)); }
};

}  // namespace Tavo::Data
