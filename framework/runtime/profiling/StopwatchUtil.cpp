/*
 * Measures real time in two ways. Start and Stop share a table of start times by key, guarded by a
 * lock, so one thread may stop what another started. The Test functions keep their start time in a
 * local variable and need no lock.
 */
#include "framework/runtime/profiling/StopwatchUtil.h"

#include <cmath>
#include <mutex>

#include "engine/base/Logger.h"
#include "engine/base/containers/Dictionary.h"
#include "engine/base/text/Format.h"
#include "engine/base/time/DateTime.h"
#include "engine/platform/system/RealTime.h"

namespace Tavo::Test::StopwatchUtil {
namespace {

std::mutex StartTimesLock;
Dictionary<int, double> StartTimes;

// Rounds down: 12.9 ms is reported as 12.
float MillisecondsSince(double start) { return static_cast<float>(std::floor((RealTime::Seconds() - start) * 1000)); }

float Reported(float milliseconds, bool log) {
    if (log)
        Logger::Info(
            Format("<color>[Stopwatch Test]</color>\t {0:yyyy-MM-dd HH:mm:ss}Z\t{1}", DateTime::Now(), milliseconds));
    return milliseconds;
}

}  // namespace

void Start(int key) {
    const std::lock_guard guard(StartTimesLock);
    StartTimes.Set(key, RealTime::Seconds());
}

float Stop(int key, bool log) {
    std::unique_lock guard(StartTimesLock);
    const double* start = StartTimes.Find(key);
    // Worked out before the removal, since the pointer refers to the entry in the table.
    const float milliseconds = start ? MillisecondsSince(*start) : 0;
    StartTimes.Remove(key);
    // Released before logging, so a slow log does not hold up other threads.
    guard.unlock();
    return Reported(milliseconds, log);
}

float TestOnce(const Action& action, bool log) { return TestCount(action, 1, log); }

float TestCount(const Action& action, int count, bool log) {
    if (!action) return 0;
    const double start = RealTime::Seconds();
    for (int i = 0; i < count; ++i) action();
    return Reported(MillisecondsSince(start), log);
}

float TestAverage(const Action& action, int count, bool log) {
    // The total is rounded down before the division: 4 runs in 10.7 ms average 2.5.
    return Reported(TestCount(action, count, false) / static_cast<float>(count), log);
}

}  // namespace Tavo::Test::StopwatchUtil
