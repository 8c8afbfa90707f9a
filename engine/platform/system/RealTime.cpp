#include "engine/platform/system/RealTime.h"

#include <atomic>
#include <chrono>

namespace Tavo::inline Engine::RealTime {

namespace {

constexpr double Running = -1;

const auto start = std::chrono::steady_clock::now();
std::atomic<double> reading = Running;

}  // namespace

double Seconds() {
    const double seconds = reading;
    return seconds == Running ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                              : seconds;
}

void Set(double seconds) { reading = seconds; }

}  // namespace Tavo::inline Engine::RealTime
