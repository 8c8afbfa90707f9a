#pragma once

#include <string>

namespace Tavo::inline Engine {

/// A number as decimal digits: the form in which all number types meet formatting and parsing.
struct Digits {
    bool Negative = false;
    std::string Text;  ///< Has no leading zeros, so it is empty for zero.
    int Point = 0;     ///< How many digits stand before the point. May be negative, or exceed the text.

    /// The finite value, rounded to `count` significant digits.
    static Digits Of(double value, int count);

    bool IsZero() const { return Text.empty(); }
    int Count() const { return static_cast<int>(Text.size()); }
    /// Reads as '0' outside the text.
    char At(int index) const { return index >= 0 && index < Count() ? Text[index] : '0'; }

    /// Keeps the first `count` digits, halves going away from zero, and drops trailing zeros. Zero loses its sign.
    void Round(int count);
};

}  // namespace Tavo::inline Engine
