#include "framework/maths/util/Ranges.h"

#include "engine/base/Numeric.h"
#include "engine/base/maths/Mathf.h"
#include "framework/maths/util/Constants.h"

namespace Tavo::Maths::inline MathUtil {

float Linear01(float value, float min, float max) { return (value - min) / (max - min); }

float Linear01Clamped(float value, float min, float max) { return Mathf::Clamp01(Linear01(value, min, max)); }

float Linear(float value, float min, float max, float outputMin, float outputMax) {
    return Mathf::LerpUnclamped(outputMin, outputMax, Linear01(value, min, max));
}

float LinearClamped(float value, float min, float max, float outputMin, float outputMax) {
    return Mathf::Lerp(outputMin, outputMax, Linear01(value, min, max));
}

float Map(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    return (value - leftMin) * (rightMax - rightMin) / (leftMax - leftMin) + rightMin;
}

float MapClamped(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    return Mathf::Clamp(Map(value, leftMin, leftMax, rightMin, rightMax), rightMin, rightMax);
}

float MapSafeClamped(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    return SafeClamp(Map(value, leftMin, leftMax, rightMin, rightMax), rightMin, rightMax);
}

float MapRepeat(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    const float width = rightMax - rightMin;
    return std::fmod(Map(value, leftMin, leftMax, 0, width), width) + rightMin;
}

int MapToInt(float value, int leftMin, int leftMax, int rightMin, int rightMax) {
    return RoundTo(Map(value, float(leftMin), float(leftMax), float(rightMin), float(rightMax)));
}

float Wrap(float value, float min, float max) {
    const float width = max - min;
    return std::abs(width) < FloatPrecision ? min : value - width * std::floor((value - min) / width);
}

int Wrap(int value, int min, int max) {
    return static_cast<int>(Wrap(std::int64_t{value}, std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Wrap(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (min == max) return min;
    const std::int64_t width = WrappingSubtract(max, min);
    const double turns = static_cast<double>(WrappingSubtract(value, min)) / static_cast<double>(width);
    return WrappingSubtract(value, WrappingMultiply(FloorTo<std::int64_t>(turns), width));
}

float Shear(float value) { return std::fmod(value, 1.0f); }

}  // namespace Tavo::Maths::inline MathUtil
