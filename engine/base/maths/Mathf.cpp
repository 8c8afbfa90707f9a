/*
 * Interpolation, stepping and wrapping for floats and for angles in degrees. The angle functions
 * build on DeltaAngle, which builds on Repeat, so a change to the wrapping reaches them all.
 * Nothing is stored here: SmoothDamp keeps its state in the caller's velocity.
 */
#include "engine/base/maths/Mathf.h"

namespace Tavo::inline Engine::Mathf {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return to * t + from * (1 - t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// With length 3 and t 4, Repeat over 6 gives 4, which is 1 from the peak, so the result is 2.
float PingPong(float t, float length) { return length - std::abs(Repeat(t, length * 2) - length); }

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the offset limits how hard the spring pulls, which is how maxSpeed takes effect.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    // A step that would pass the target lands on it instead, with the velocity cleared.
    if ((target > current) != (next > target)) return next;
    velocity = 0;
    return target;
}

bool Approximately(float a, float b) {
    // The Epsilon term keeps the bound above zero, so that 0 and 0 pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}

}  // namespace Tavo::inline Engine::Mathf
