#pragma once

#include <cmath>

#include "framework/maths/util/Constants.h"

namespace Tavo::Maths::inline MathUtil {

inline bool FuzzyEqual(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }
/// Numbers within `epsilon` of each other pass unless `exclusive` is set.
inline bool FuzzyLessThan(float a, float b, float epsilon, bool exclusive) {
    return a < (exclusive ? b - epsilon : b + epsilon);
}
inline bool FuzzyGreaterThan(float a, float b, float epsilon, bool exclusive) {
    return FuzzyLessThan(-a, -b, epsilon, exclusive);
}
inline bool FuzzyLessThan(float a, float b, bool exclusive) { return FuzzyLessThan(a, b, EpsilonSingle, exclusive); }
inline bool FuzzyGreaterThan(float a, float b, bool exclusive) {
    return FuzzyGreaterThan(a, b, EpsilonSingle, exclusive);
}
inline bool Approx(float value, float about, float range = FloatPrecision) { return FuzzyEqual(value, about, range); }

/// Neither not-a-number nor an infinity.
inline bool IsReal(double value) { return std::isfinite(value); }

double Exp2(double value);
double LogBaseOf(double value, double baseValue);

/// Halves go to the even neighbour. Throws OutOfRangeError for more than 15 places.
double RoundToDecimals(double value, int places);
/// 0 for a value within FloatPrecision of it. Throws as RoundToDecimals does.
double RoundToSignificantDigits(double value, int digits);
float RoundToSignificantDigitsFloat(float value, int digits);

float Sigmoid(float value);
float SigmoidDerivative(float value);
float ReLU(float value);

}  // namespace Tavo::Maths::inline MathUtil
