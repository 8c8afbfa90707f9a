/*
 * Keeps one scalar in a node and answers typed requests for it. A single template serves bools,
 * numbers and strings: its typed getters share one conversion whose outcome is chosen at compile
 * time, while the generic value and the plain text both come from the boxed value.
 */
#pragma once

#include "engine/base/Numeric.h"
#include "framework/data/json/nodes/JToken.h"

namespace Tavo::Data::Json {

/// A node that holds a bool, a number or a string.
class JValue : public JToken {
public:
    // Inside this class the bare name Value means this method, so the boxed type must be written
    // as Engine::Value.
    virtual Engine::Value Value() const = 0;

    Engine::Value GetValue() const override { return Value(); }
    std::string ToString() const override { return Value().ToString(); }

protected:
    using JToken::JToken;
};

/// Every number answers as any kind of number: fractions are cut off, and an int keeps the low bits of an int64.
/// Fractions less than 0.000001 apart are equal.
template <class T>
class JValueOf : public JValue {
public:
    explicit JValueOf(T value)
        : JValue(std::same_as<T, bool>          ? JType::Bool
                 : std::same_as<T, std::string> ? JType::String
                                                : JType::Number),
          _value(std::move(value)) {}

    Engine::Value Value() const override { return _value; }

    std::optional<bool> GetBool() const override { return Answer<bool>(); }
    std::optional<int> GetInt() const override { return Answer<int>(); }
    std::optional<std::int64_t> GetLong() const override { return Answer<std::int64_t>(); }
    std::optional<float> GetFloat() const override { return Answer<float>(); }
    std::optional<double> GetDouble() const override { return Answer<double>(); }
    std::optional<std::string> GetString() const override { return Answer<std::string>(); }

    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override;
    std::size_t Hash() const override { return std::hash<T>{}(_value); }

private:
    template <class TResult>
    std::optional<TResult> Answer() const {
        // C++ counts bool as arithmetic, so it is ruled out by name; otherwise a 3 would answer
        // GetBool with true.
        constexpr bool bothNumbers = std::is_arithmetic_v<T> && std::is_arithmetic_v<TResult> &&
                                     !std::same_as<T, bool> && !std::same_as<TResult, bool>;
        // Needs `if constexpr`, since a cast from a string to an int would not compile even in a
        // branch that is not taken. A JInt of 3 gives 3.0 for GetDouble, and nothing for GetBool
        // or GetString.
        if constexpr (!bothNumbers && !std::same_as<TResult, T>)
            return std::nullopt;
        else if constexpr (std::integral<TResult> && std::floating_point<T>)
            return TruncateTo<TResult>(_value);
        else
            return static_cast<TResult>(_value);
    }

    T _value;
};

using JBool = JValueOf<bool>;
using JInt = JValueOf<int>;
using JLong = JValueOf<std::int64_t>;
using JFloat = JValueOf<float>;
using JDouble = JValueOf<double>;
using JString = JValueOf<std::string>;

// Write and Equals have their bodies in the source file, so a T that is not instantiated there
// would fail to link.
extern template class JValueOf<bool>;
extern template class JValueOf<int>;
extern template class JValueOf<std::int64_t>;
extern template class JValueOf<float>;
extern template class JValueOf<double>;
extern template class JValueOf<std::string>;

}  // namespace Tavo::Data::Json
