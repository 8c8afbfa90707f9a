#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "engine/base/value/Convertible.h"
#include "framework/data/saved/SaveValue.h"
#include "framework/security/scrambled/Scrambled.h"

namespace Tavo::Data::Persistent {

/// A saved value that reads as a plain T. Arithmetic gives a plain result and stores nothing; only `SetValue`, `++` and
/// `--` store. Integers wrap, and divide by zero to 0.
///
/// A date is stored as a count of milliseconds, which is then its `Value`; `DateTimeValue` is the date.
template <class T, class TStored = T>
class SavedScalar : public SaveValueOf<TStored>, public Convertible<SavedScalar<T, TStored>, T> {
    static constexpr bool IsDate = std::same_as<T, DateTime>;
    static constexpr bool IsScramblable = !IsDate && !std::same_as<T, std::string>;
    static constexpr bool IsNumber = IsScramblable && !std::same_as<T, bool>;

public:
    using SaveValueOf<TStored>::Value;

    /// Has no key until a bound value is assigned to it.
    SavedScalar() : SavedScalar(std::string()) {}
    explicit SavedScalar(std::string key, const T& defaultValue = T())
        : SaveValueOf<TStored>(std::move(key), Stored(defaultValue)) {}

    operator T() const {
        if constexpr (IsDate)
            return DateTimeValue();
        else
            return Value();
    }
    template <std::same_as<T> U>
    requires IsScramblable operator Security::Scrambled<U>() const { return Value(); }

    T operator+(const PromotesTo<T> auto& x) const requires IsNumber { return Sum(static_cast<T>(x)); }
    T operator-(const PromotesTo<T> auto& x) const requires IsNumber { return Difference(static_cast<T>(x)); }
    T operator*(const PromotesTo<T> auto& x) const requires IsNumber { return Product(static_cast<T>(x)); }
    T operator/(const PromotesTo<T> auto& x) const requires IsNumber { return Quotient(static_cast<T>(x)); }
    SavedScalar& operator++() requires IsNumber { return Store(Sum(1)); }
    SavedScalar& operator--() requires IsNumber { return Store(Difference(1)); }

    template <class U>
    requires std::same_as<U, SavedScalar> || PromotesTo<U, T>
    bool operator==(const U& other) const { return Equals(other); }

    /// Exact against a saved or a plain value, and by its own tolerance against a scrambled one. A Value that holds
    /// anything but this type throws InvalidCastError.
    template <class U>
    bool Equals(const U& other) const {
        if constexpr (std::same_as<U, Engine::Value>)
            return Equals(other.template As<SavedScalar>());
        else if constexpr (std::same_as<U, SavedScalar>)
            return Value() == other.Value();
        else if constexpr (std::same_as<U, Security::Scrambled<T>>)
            return other == Value();
        else
            return Value() == Stored(static_cast<T>(other));
    }

    std::size_t Hash() const { return Hasher{}(static_cast<T>(*this)); }
    /// In the current culture, but a date in the invariant one.
    std::string ToString() const;
    /// An empty text, which the store cannot tell from none, converts to zero or false.
    Engine::Value ToType(const Type& type) const;

    DateTime DateTimeValue() const requires IsDate { return TimeStamp2DateTime(Value()); }
    void SetDateTimeValue(DateTime date) requires IsDate { this->SetValue(Stored(date)); }

    /// Milliseconds from what the local clock read at the start of 1970 to the clock reading of `dt`.
    static std::int64_t DateTime2TimeStamp13(DateTime dt, bool isUtc = false) requires IsDate;
    /// A local date. A count of up to ten digits is taken as seconds; one beyond the calendar gives its nearer end.
    static DateTime TimeStamp2DateTime(std::int64_t timeStamp) requires IsDate;

    static void Describe(TypeBuilder<SavedScalar>& type);

private:
    static TStored Stored(const T& value) {
        if constexpr (IsDate)
            return DateTime2TimeStamp13(value);
        else
            return value;
    }

    SavedScalar& Store(const TStored& value) {
        this->SetValue(value);
        return *this;
    }

    T Sum(T x) const requires IsNumber;
    T Difference(T x) const requires IsNumber;
    T Product(T x) const requires IsNumber;
    T Quotient(T x) const requires IsNumber;
};

using sBool = SavedScalar<bool>;
using sInt = SavedScalar<int>;
using sLong = SavedScalar<std::int64_t>;
using sFloat = SavedScalar<float>;
using sDecimal = SavedScalar<Decimal>;
using sString = SavedScalar<std::string>;
using sDateTime = SavedScalar<DateTime, std::int64_t>;

extern template class SavedScalar<bool>;
extern template class SavedScalar<int>;
extern template class SavedScalar<std::int64_t>;
extern template class SavedScalar<float>;
extern template class SavedScalar<Decimal>;
extern template class SavedScalar<std::string>;
extern template class SavedScalar<DateTime, std::int64_t>;

}  // namespace Tavo::Data::Persistent
