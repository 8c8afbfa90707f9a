#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/base/object/Delegate.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/binding/core/DataContainer.h"
#include "framework/binding/core/HashCode.h"

namespace Tavo::DataBinding {

namespace Detail {

/// What a binder's value type holds when it holds anything, and whether a value of it is missing. Text, lists and
/// the like can be missing only as an optional; a handle, when it is null; a boxed value, when it is null.
template <class T>
struct BinderValue {
    using Held = T;
    static bool IsMissing(const T&) { return false; }
};
template <class T>
struct BinderValue<std::optional<T>> {
    using Held = T;
    static bool IsMissing(const std::optional<T>& value) { return !value; }
};
template <class T>
struct BinderValue<Ref<T>> {
    using Held = T;
    static bool IsMissing(const Ref<T>& value) { return !value; }
};
template <class T>
struct BinderValue<Shared<T>> {
    using Held = T;
    static bool IsMissing(const Shared<T>& value) { return !value; }
};
template <>
struct BinderValue<Value> {
    using Held = Value;
    static bool IsMissing(const Value& value) { return value.IsNull(); }
};

template <class T>
std::int32_t HashCodeOf(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, Color>)
        return HashCode::Of(value);
    else
        return HashCode::Of(Value(value));
}

}  // namespace Detail

/// With one argument, a binder of a T; with two, one that reads and writes a member of a TTarget.
template <class T, class TData = void>
class DataBinderOf;

template <class T>
class DataBinderOf<T, void> : public DataBinder {
public:
    using ValueType = T;

    T PreviousData{};  ///< The value at the last broadcast.
    std::int32_t PreviousDataHashCode = 0;
    /// Called after each broadcast that `UpdateSource` makes. It does nothing unless set, and is never empty unless
    /// a caller empties it.
    Delegate<void(T)> OnValueChanged = DoNothing;

    const Type* DataType() const override { return &TypeOf<typename Detail::BinderValue<T>::Held>(); }
    const Type* BinderType() const override { return &GetType(); }

    virtual T Value() = 0;
    virtual void SetValue(T value) = 0;

    /// For a control's change event: the argument is ignored, and the value read again.
    virtual void OnValueChangedCallback(T) { UpdateSource(); }
    virtual bool CheckHashCodeEquals(std::int32_t a, std::int32_t b) { return a == b; }
    /// Whether two values count as one. Two missing values do.
    virtual bool CheckEquals(const T& a, const T& b) {
        using Traits = Detail::BinderValue<T>;
        if (Traits::IsMissing(a) || Traits::IsMissing(b)) return Traits::IsMissing(a) && Traits::IsMissing(b);
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (std::equality_comparable<T>)
            return a == b;
        else
            return Box(a).Equals(Box(b));
    }

    /// Change is judged by hash, except where the old value or the new one is missing.
    void UpdateSource() override {
        if (!IsSource() || !DataContainer()) return;
        T value = Value();
        using Traits = Detail::BinderValue<T>;
        const bool isUnchanged = Traits::IsMissing(value) || Traits::IsMissing(PreviousData)
                                     ? CheckEquals(value, PreviousData)
                                     : CheckHashCodeEquals(Detail::HashCodeOf(value), PreviousDataHashCode);
        if (isUnchanged) return;
        Broadcast();
        if (OnValueChanged) OnValueChanged(std::move(value));
    }

    void UpdateTarget() override {
        if (IsDestination()) SetValue(DataBinding::DataContainer::GetData<T>(this->Container, this->Key));
    }

    /// Records the value before any destination is written, so that one that echoes it back finds it unchanged.
    void Broadcast() override {
        if (!IsSource() || !DataContainer()) return;
        DataBinding::DataContainer& container = *DataContainer();
        T value = Value();
        PreviousDataHashCode = Detail::BinderValue<T>::IsMissing(value) ? 0 : Detail::HashCodeOf(value);
        PreviousData = value;
        const Engine::Value boxed = Box(value);
        for (int index = 0; index < container.GetDestinations(Key).Count(); index++) {
            const Shared<DataBinder> destination = container.GetDestinations(Key)[index];
            destination->SetDataInternal(boxed);
        }
    }

    static void Describe(TypeBuilder<DataBinderOf>& type) {
        type.template Base<DataBinder>().Property(
            "Value", [](DataBinderOf& binder) { return binder.Value(); },
            [](DataBinderOf& binder, T value) { binder.SetValue(std::move(value)); });
    }

protected:
    Engine::Value BoxedValue() override { return Box(Value()); }
    void SetBoxedValue(const Engine::Value& value) override { SetValue(value.IsNull() ? T{} : value.As<T>()); }

private:
    static Engine::Value Box(const T& value) {
        if constexpr (std::is_same_v<T, Engine::Value>)
            return value;
        else
            return Engine::Value(value);
    }
    static void DoNothing(T) {}
};

/// A binder of a member of a target, which it watches weakly. A source without a live target does nothing.
template <class TTarget, class TData>
class DataBinderOf : public DataBinderOf<TData> {
public:
    Ref<TTarget> Target;

    virtual const Type* TargetType() const { return _targetType ? _targetType : &TypeOf<TTarget>(); }
    virtual void SetTargetType(const Type* type) { _targetType = type; }

    void UpdateSource() override {
        if (Target) DataBinderOf<TData>::UpdateSource();
    }

private:
    const Type* _targetType = nullptr;
};

template <class T>
T DataContainer::GetData(const std::string& key) {
    const BinderList& sources = GetSources(key);
    if (sources.IsEmpty()) return T{};
    for (const Shared<DataBinder>& source : sources)
        if (auto* typed = dynamic_cast<DataBinderOf<T>*>(source.Get())) return typed->Value();
    const Shared<DataBinder> first = sources.Front();
    Value data = first->GetDataInternal(TypeOf<typename Detail::BinderValue<T>::Held>());
    if (data.IsNull()) return T{};
    if constexpr (std::is_same_v<T, Value>)
        return data;
    else
        return data.As<T>();
}

}  // namespace Tavo::DataBinding
