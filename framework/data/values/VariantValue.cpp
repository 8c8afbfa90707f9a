#include "framework/data/values/VariantValue.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/base/text/Strings.h"
#include "engine/base/value/Convert.h"
#include "framework/data/values/Arithmetic.h"

namespace Tavo::Data {
namespace {

/// A decimal lies in the slot as its flags and then its high, low and middle words.
using DecimalWords = std::array<std::int32_t, 4>;

}  // namespace

bool VariantInternal::operator==(const VariantInternal& other) const {
    return std::equal(Bytes.begin(), Bytes.begin() + 8, other.Bytes.begin()) && String == other.String;
}

std::size_t VariantInternal::Hash() const {
    const auto words = std::bit_cast<std::array<std::uint32_t, 4>>(Bytes);
    return words[0] ^ words[1];
}

const Dictionary<VariantType, const Type*>& VariantValue::VariantTypeDic() {
    static const Dictionary<VariantType, const Engine::Type*> types = {
        {VariantType::Boolean, &TypeOf<bool>()},         {VariantType::Byte, &TypeOf<std::uint8_t>()},
        {VariantType::UInt16, &TypeOf<std::uint16_t>()}, {VariantType::Int16, &TypeOf<std::int16_t>()},
        {VariantType::UInt32, &TypeOf<std::uint32_t>()}, {VariantType::Int32, &TypeOf<int>()},
        {VariantType::UInt64, &TypeOf<std::uint64_t>()}, {VariantType::Int64, &TypeOf<std::int64_t>()},
        {VariantType::Float32, &TypeOf<float>()},        {VariantType::Float64, &TypeOf<double>()},
        {VariantType::Float128, &TypeOf<Decimal>()},     {VariantType::String, &TypeOf<std::string>()},
    };
    return types;
}

const Dictionary<const Type*, VariantType>& VariantValue::TypeVariantDic() {
    static const auto kinds = [] {
        Dictionary<const Engine::Type*, VariantType> reversed;
        for (const auto& [kind, type] : VariantTypeDic()) reversed.Add(type, kind);
        return reversed;
    }();
    return kinds;
}

Value VariantValue::Get(VariantType kind) const {
    const auto* type = VariantTypeDic().Find(kind);
    if (!type || (kind == VariantType::String) != (Type == VariantType::String)) return {};

    const auto words = std::bit_cast<DecimalWords>(Value.Bytes);
    switch (kind) {
        case VariantType::String: return Value.String;
        case VariantType::Boolean: return Value.Bytes[0] != 0;
        case VariantType::Float32: return std::bit_cast<float>(words[0]);
        case VariantType::Float64: return std::bit_cast<std::array<double, 2>>(words)[0];
        case VariantType::Float128: return Decimal::FromBits({words[2], words[3], words[1], words[0]});
        default: return (*type)->FromInteger(std::bit_cast<std::array<std::int64_t, 2>>(words)[0]);
    }
}

Value VariantValue::Get(const Engine::Type& type) const {
    const Engine::Value held = Get();
    return held.IsNull() ? held : ChangeType(held, type, Culture::Current());
}

void VariantValue::Set(const Engine::Value& value) {
    if (value.IsNull()) {
        Type = VariantType::Null;
        return;
    }
    const VariantType* kind = TypeVariantDic().Find(&value.GetType());
    if (!kind) return;

    Type = *kind;
    if (const auto* text = value.TryGet<std::string>()) {
        Value.String = *text;
    } else if (const auto* number = value.TryGet<Decimal>()) {
        const auto [low, middle, high, flags] = number->Bits();
        Value.Bytes = std::bit_cast<decltype(Value.Bytes)>(DecimalWords{flags, high, low, middle});
    } else {
        std::memcpy(Value.Bytes.data(), value.Address(), value.GetType().Size());
    }
}

std::string VariantValue::ToString() const {
    if (Get().IsNull()) ThrowNullReference();
    return Get<std::string>();
}

VariantValue VariantValue::Calculate(Operation operation, const VariantValue& right) const {
    const auto calculateAs = [&]<class T>(T) -> VariantValue {
        using TResult = std::conditional_t<sizeof(T) < sizeof(int), int, T>;
        const TResult a = Get<T>(), b = right.Get<T>();
        switch (operation) {
            case Operation::Add: return Arithmetic::Add(a, b);
            case Operation::Subtract: return Arithmetic::Subtract(a, b);
            case Operation::Multiply: return Arithmetic::Multiply(a, b);
            default: return Arithmetic::Divide(a, b);
        }
    };

    switch (Type) {
        case VariantType::Byte: return calculateAs(std::uint8_t());
        case VariantType::UInt16: return calculateAs(std::uint16_t());
        case VariantType::Int16: return calculateAs(std::int16_t());
        case VariantType::UInt32: return calculateAs(std::uint32_t());
        case VariantType::Boolean:
        case VariantType::Int32: return calculateAs(int());
        case VariantType::UInt64: return calculateAs(std::uint64_t());
        case VariantType::Int64: return calculateAs(std::int64_t());
        case VariantType::Float32: return calculateAs(float());
        case VariantType::Float64: return calculateAs(double());
        case VariantType::Float128: return calculateAs(Decimal());
        case VariantType::String: {
            const auto text = right.Get<std::string>();
            if (operation == Operation::Add) return Value.String + text;
            return operation == Operation::Subtract && !text.empty() ? Strings::Replace(Value.String, text, "")
                                                                     : Value.String;
        }
        default: return {};
    }
}

VariantValue& VariantValue::Step(Operation operation) {
    if (Type != VariantType::Boolean && Type != VariantType::String) *this = Calculate(operation, 1);
    return *this;
}

}  // namespace Tavo::Data
