/*
 * Times code with a stack of start times: Begin pushes one, and End pops the latest and reports
 * the difference. The Test functions use the same stack, so an action may open timings of its own
 * as long as it closes them.
 */
#include "framework/runtime/profiling/RuntimeUtil.h"

#include "engine/base/Error.h"
#include "engine/base/Logger.h"
#include "engine/base/containers/List.h"
#include "engine/base/text/Format.h"
#include "engine/base/time/DateTime.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::Test::RuntimeUtil {
namespace {

/// Seconds of real time at each open `Begin`.
List<double> BeginTime;

float Reported(float milliseconds, bool log) {
    if (log)
        Logger::Info(Format("<color=yellow>[Runtime Test]</color>\t {0:yyyy-MM-dd HH:mm:ss}Z\t{1:F2}", DateTime::Now(),
                            milliseconds));
    return milliseconds;
}

float Sum(const Action& action, int count) {
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        // A fresh pair for each run leaves the loop's own work out of the sum. End stays silent
        // here, so the caller logs one figure for all runs.
        Begin();
        action();
        sum += End(false);
    }
    return sum;
}

}  // namespace

void Begin() { BeginTime.Add(Time::RealtimeSinceStartup()); }

float End(bool log) {
    if (BeginTime.IsEmpty()) throw InvalidOperationError("No timing is open.");
    const double start = BeginTime.PopBack();
    // Subtracted as doubles and narrowed afterwards, which keeps short timings exact late in a
    // long session.
    return Reported(static_cast<float>((Time::RealtimeSinceStartup() - start) * 1000), log);
}

float TestOnce(const Action& action, bool log) {
    if (!action) return 0;
    Begin();
    action();
    return End(log);
}

float TestCount(const Action& action, int count, bool log) {
    if (!action) return 0;
    return Reported(Sum(action, count), log);
}

float TestAverage(const Action& action, int count, bool log) {
    if (!action) return 0;
    return Reported(Sum(action, count) / static_cast<float>(count), log);
}

}  // namespace Tavo::Test::RuntimeUtil
