#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/numbers/Decimal.h"
#include "framework/security/scrambled/cGlobal.h"

namespace Tavo::Security {

/// A vector, a rotation or a colour.
template <class T>
concept FloatComponents = requires(T value) {
    { value[0] } -> std::same_as<float&>;
};

/// How a T is held in memory: its `Word`, and the `Encode` and `Decode` between the two. A number's bits are flipped
/// wherever the run's key has a zero.
template <class T>
struct Scrambling {
    using Word = typename std::conditional_t<std::is_integral_v<T>, std::type_identity<T>,
                                             std::conditional<sizeof(T) == 4, std::int32_t, std::int64_t>>::type;

    static Word Encode(T plain) { return Flipped(std::bit_cast<Word>(plain)); }
    static T Decode(Word word) { return std::bit_cast<T>(Flipped(word)); }

private:
    static Word Flipped(Word word) { return static_cast<Word>(word ^ ~std::int64_t{cGlobal::Key()}); }
};

/// One word means true, and all others false.
template <>
struct Scrambling<bool> {
    using Word = std::int32_t;
    static constexpr Word TrueTag = 0x6A3C, FalseTag = 0x91D7;

    static Word Encode(bool plain) { return cGlobal::Key() ^ (plain ? TrueTag : FalseTag); }
    static bool Decode(Word word) { return word == Encode(true); }
};

template <>
struct Scrambling<Decimal> {
    using Word = std::array<std::int64_t, 2>;

    static Word Encode(const Decimal& plain) { return Flipped(std::bit_cast<Word>(plain.Bits())); }
    static Decimal Decode(Word word) {
        return Decimal::FromBits(std::bit_cast<std::array<std::int32_t, 4>>(Flipped(word)));
    }

private:
    static Word Flipped(Word word) {
        return {Scrambling<std::int64_t>::Encode(word[0]), Scrambling<std::int64_t>::Encode(word[1])};
    }
};

/// AES under the run's key, so zero characters at the end of the text are lost.
template <>
struct Scrambling<std::string> {
    using Word = std::optional<std::string>;

    static Word Encode(const std::string& plain);
    static std::string Decode(const Word& word);
};

template <FloatComponents T>
struct Scrambling<T> {
    static constexpr int Count = sizeof(T) / sizeof(float);
    using Word = std::array<Scrambling<float>::Word, Count>;

    static Word Encode(const T& plain) {
        Word word;
        for (int i = 0; i < Count; ++i) word[i] = Scrambling<float>::Encode(plain[i]);
        return word;
    }
    static T Decode(const Word& word) {
        T plain;
        for (int i = 0; i < Count; ++i) plain[i] = Scrambling<float>::Decode(word[i]);
        return plain;
    }
};

}  // namespace Tavo::Security
