#pragma once

#include "engine/base/object/Delegate.h"

/// Timings in whole milliseconds, which are also logged if `log` is set. Any thread may take one.
namespace Tavo::Test::StopwatchUtil {

/// Starts the stopwatch of that key, from zero.
void Start(int key);
/// 0 for a key that was not started.
float Stop(int key, bool log = true);

/// An empty action takes 0.
float TestOnce(const Action& action, bool log = true);
/// Of all the runs together.
float TestCount(const Action& action, int count, bool log = true);
float TestAverage(const Action& action, int count, bool log = true);

}  // namespace Tavo::Test::StopwatchUtil
