#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>

#include "engine/base/numbers/Decimal.h"
#include "engine/base/value/Value.h"

namespace Tavo::Data {

enum class VariantType : std::uint32_t {
    Null,
    Boolean,
    Byte,
    UInt16,
    Int16,
    UInt32,
    Int32,
    UInt64,
    Int64,
    Float32,
    Float64,
    Float128,
    String
};
TAVO_ENUM(VariantType, Null, Boolean, Byte, UInt16, Int16, UInt32, Int32, UInt64, Int64, Float32, Float64, Float128,
          String)

template <class T, class... TAny>
concept OneOf = (std::same_as<T, TAny> || ...);

/// The types that a variant holds.
template <class T>
concept VariantContent = OneOf<T, bool, std::uint8_t, std::uint16_t, std::int16_t, std::uint32_t, int, std::uint64_t,
                               std::int64_t, float, double, Decimal, std::string>;

/// A variant's slot. All numbers start at its first byte, and writing one leaves the bytes beyond it as they were.
struct VariantInternal {
    std::array<std::uint8_t, 16> Bytes{};
    std::string String;

    /// These two look at the first eight bytes, and at the text.
    bool operator==(const VariantInternal& other) const;
    std::size_t Hash() const;
};

/// A bool, a number, a text or nothing, which converts to and from each of them in the current culture.
///
/// Arithmetic brings the right operand to the left one's type, and gives that type; anything narrower than an int gives
/// an int. Integers wrap, and divide by zero to 0. Adding to a text appends, and subtracting removes.
class VariantValue {
public:
    VariantType Type = VariantType::Null;
    VariantInternal Value;

    static const Dictionary<VariantType, const Engine::Type*>& VariantTypeDic();
    static const Dictionary<const Engine::Type*, VariantType>& TypeVariantDic();

    VariantValue() = default;
    VariantValue(const VariantContent auto& value) { Set(value); }
    VariantValue(const char* text) { Set(text); }
    template <VariantContent T>
    operator T() const {
        return Get<T>();
    }

    Engine::Value Get() const { return Get(Type); }
    /// Reads the slot's bytes as that kind, without converting. Null between a text and a number.
    Engine::Value Get(VariantType kind) const;
    /// Converts with ChangeType; nothing stays null.
    Engine::Value Get(const Engine::Type& type) const;
    /// Nothing gives T's default.
    template <class T>
    T Get() const {
        const Engine::Value converted = Get(TypeOf<T>());
        return converted.IsNull() ? T() : converted.As<T>();
    }

    /// Null empties the variant. A value of a type that it cannot hold changes nothing.
    void Set(const Engine::Value& value);

    // Templates, so that a plain right operand is not a match for the built-in operators as well.
    VariantValue operator+(const auto& right) const { return Calculate(Operation::Add, right); }
    VariantValue operator-(const auto& right) const { return Calculate(Operation::Subtract, right); }
    VariantValue operator*(const auto& right) const { return Calculate(Operation::Multiply, right); }
    VariantValue operator/(const auto& right) const { return Calculate(Operation::Divide, right); }
    /// A bool and a text stay as they are.
    VariantValue& operator++() { return Step(Operation::Add); }
    VariantValue& operator--() { return Step(Operation::Subtract); }

    /// Equal variants are of one kind.
    bool Equals(const VariantValue& other) const { return Get().Equals(other.Get()); }
    bool operator==(const VariantValue& other) const { return Equals(other); }
    std::size_t Hash() const { return HashOf(Type, Get()); }
    /// Throws NullReferenceError for nothing.
    std::string ToString() const;

private:
    enum class Operation { Add, Subtract, Multiply, Divide };

    VariantValue Calculate(Operation operation, const VariantValue& right) const;
    VariantValue& Step(Operation operation);
};

}  // namespace Tavo::Data
