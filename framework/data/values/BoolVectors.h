#pragma once

namespace Tavo::Data {

struct Bool2 {
    bool X = false;
    bool Y = false;

    constexpr bool AnyTrue() const { return X || Y; }
    constexpr bool AllTrue() const { return X && Y; }
    constexpr bool AnyFalse() const { return !AllTrue(); }
    constexpr bool AllFalse() const { return !AnyTrue(); }
};

struct Bool3 {
    bool X = false;
    bool Y = false;
    bool Z = false;

    constexpr bool AnyTrue() const { return X || Y || Z; }
    constexpr bool AllTrue() const { return X && Y && Z; }
    constexpr bool AnyFalse() const { return !AllTrue(); }
    constexpr bool AllFalse() const { return !AnyTrue(); }
};

struct Bool4 {
    bool X = false;
    bool Y = false;
    bool Z = false;
    bool W = false;

    constexpr bool AnyTrue() const { return X || Y || Z || W; }
    constexpr bool AllTrue() const { return X && Y && Z && W; }
    constexpr bool AnyFalse() const { return !AllTrue(); }
    constexpr bool AllFalse() const { return !AnyTrue(); }
};

}  // namespace Tavo::Data
