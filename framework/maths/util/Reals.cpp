#include "framework/maths/util/Reals.h"

#include <algorithm>
#include <numbers>

#include "engine/base/Error.h"
#include "engine/base/Numeric.h"

namespace Tavo::Maths::inline MathUtil {

double Exp2(double value) { return std::exp(value * std::numbers::ln2); }

double LogBaseOf(double value, double baseValue) { return std::log(value) / std::log(baseValue); }

double RoundToDecimals(double value, int places) {
    if (places > 15) throw OutOfRangeError("A double cannot be rounded to more than 15 decimal places.");
    const double factor = std::pow(10.0, places);
    return std::abs(value) < 1e16 ? RoundHalfEven(value * factor) / factor : value;
}

double RoundToSignificantDigits(double value, int digits) {
    if (!IsReal(value)) return value;
    if (std::abs(value) < FloatPrecision) return 0;
    const double scale = std::floor(std::log10(std::abs(value))) + 1;
    if (digits >= scale) return RoundToDecimals(value, TruncateTo(digits - scale));
    const double unit = std::pow(10.0, scale - digits);
    return unit * RoundHalfEven(value / unit);
}

float RoundToSignificantDigitsFloat(float value, int digits) {
    return static_cast<float>(RoundToSignificantDigits(value, digits));
}

float Sigmoid(float value) { return static_cast<float>(1 / (std::exp(-double{value}) + 1)); }

float SigmoidDerivative(float value) { return Sigmoid(value) * (1 - Sigmoid(value)); }

float ReLU(float value) { return 0 > value ? 0 : value; }

}  // namespace Tavo::Maths::inline MathUtil
