#include "engine/base/maths/Mathf.h"

#include <cstdint>

#include "engine/base/Numeric.h"

namespace Tavo::inline Engine::Mathf {
namespace {

/// The height at offset (dx, dy) of the slope that passes through a lattice point.
float Slope(std::uint32_t x, std::uint32_t y, float dx, float dy) {
    std::uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return (hash & 1u << 31 ? dx : -dx) + (hash & 1u << 30 ? dy : -dy);
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return to * t + from * (1 - t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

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
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    if ((target > current) != (next > target)) return next;
    velocity = 0;
    return target;
}

bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}

float PerlinNoise(float x, float y) {
    const auto cellX = static_cast<std::uint32_t>(FloorTo(x));
    const auto cellY = static_cast<std::uint32_t>(FloorTo(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const auto row = [&](std::uint32_t atY, float offset) {
        return LerpUnclamped(Slope(cellX, atY, dx, offset), Slope(cellX + 1, atY, dx - 1, offset), Fade(dx));
    };
    return 0.5f + 0.5f * LerpUnclamped(row(cellY, dy), row(cellY + 1, dy - 1), Fade(dy));
}

}  // namespace Tavo::inline Engine::Mathf
