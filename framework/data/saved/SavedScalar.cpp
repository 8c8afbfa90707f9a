#include "framework/data/saved/SavedScalar.h"

#include "engine/base/text/Format.h"
#include "framework/data/json/JsonIgnoreAttribute.h"
#include "framework/data/values/Arithmetic.h"

namespace Tavo::Data::Persistent {
namespace {

/// Stored counts run from here, whatever TimeUtil is set to.
DateTime Epoch() { return DateTime::UnixEpoch().ToLocalTime(); }

}  // namespace

template <class T, class TStored>
T SavedScalar<T, TStored>::Sum(T x) const requires IsNumber {
    return Arithmetic::Add(Value(), x);
}

template <class T, class TStored>
T SavedScalar<T, TStored>::Difference(T x) const requires IsNumber {
    return Arithmetic::Subtract(Value(), x);
}

template <class T, class TStored>
T SavedScalar<T, TStored>::Product(T x) const requires IsNumber {
    return Arithmetic::Multiply(Value(), x);
}

template <class T, class TStored>
T SavedScalar<T, TStored>::Quotient(T x) const requires IsNumber {
    return Arithmetic::Divide(Value(), x);
}

template <class T, class TStored>
std::string SavedScalar<T, TStored>::ToString() const {
    return FormatValue(static_cast<T>(*this), {}, IsDate ? Culture::Invariant() : Culture::Current());
}

template <class T, class TStored>
Engine::Value SavedScalar<T, TStored>::ToType(const Type& type) const {
    if (type.Kind() == TypeKind::Text) return ToString();
    if constexpr (std::same_as<T, std::string>)
        if (Value().empty() && (type.IsNumber() || type.Kind() == TypeKind::Bool)) return type.Create();
    return Convertible<SavedScalar, T>::ToType(type);
}

template <class T, class TStored>
std::int64_t SavedScalar<T, TStored>::DateTime2TimeStamp13(DateTime dt, bool isUtc) requires IsDate {
    return ((isUtc ? dt.ToUniversalTime() : dt) - Epoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

template <class T, class TStored>
DateTime SavedScalar<T, TStored>::TimeStamp2DateTime(std::int64_t timeStamp) requires IsDate {
    try {
        const auto count = static_cast<double>(timeStamp);
        return timeStamp <= 9'999'999'999 ? Epoch().AddSeconds(count) : Epoch().AddMilliseconds(count);
    } catch (const OutOfRangeError&) {
        return timeStamp < 0 ? DateTime::MinValue() : DateTime::MaxValue();
    }
}

template <class T, class TStored>
void SavedScalar<T, TStored>::Describe(TypeBuilder<SavedScalar>& type) {
    type.template Base<SaveValue>()
        .Property("Value", &SaveValueOf<TStored>::Value, &SaveValueOf<TStored>::SetValue, Json::JsonIgnoreAttribute{})
        .Field("_defaultValue", &SavedScalar::_defaultValue, NonPublicAttribute{});
}

template class SavedScalar<bool>;
template class SavedScalar<int>;
template class SavedScalar<std::int64_t>;
template class SavedScalar<float>;
template class SavedScalar<Decimal>;
template class SavedScalar<std::string>;
template class SavedScalar<DateTime, std::int64_t>;

}  // namespace Tavo::Data::Persistent
