/*
 * Draws random values from one shared source, created on first use, so each draw moves the
 * sequence on for the next caller.
 */
#include "framework/tween/core/util/RandomUtil.h"

namespace Tavo::Velora::RandomUtil {

RandomSource& Random() {
    static RandomSource source;
    return source;
}

// The draw gives 0 to 99, and half of those are 50 or more.
bool RandomBoolean() { return RandomInt(0, 100) >= 50; }

int RandomInt(int from, int to) { return Random().Next(from, to); }

std::int64_t RandomLong(std::int64_t from, std::int64_t to) { return Random().NextInt64(from, to); }

float RandomFloat(float from, float to) { return static_cast<float>(RandomDouble(from, to)); }

// Ends in reverse order work too, since the span just turns negative.
double RandomDouble(double from, double to) { return (to - from) * Random().NextDouble() + from; }

Quaternion RandomQuaternion(const Quaternion& from, const Quaternion& to) {
    return Quaternion::Euler(RandomVector3(from.EulerAngles(), to.EulerAngles()));
}

}  // namespace Tavo::Velora::RandomUtil
