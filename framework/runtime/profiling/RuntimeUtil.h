#pragma once

#include "engine/base/object/Delegate.h"

/// Timings in milliseconds of real time, to two decimals in the log when `log` is set. Main thread only.
namespace Tavo::Test::RuntimeUtil {

/// Opens a timing; timings nest.
void Begin();
/// Closes the last open timing and returns how long it ran. Throws InvalidOperationError when none is open.
float End(bool log = true);

/// An empty action takes 0 and logs nothing.
float TestOnce(const Action& action, bool log = true);
/// The sum of `count` runs, each timed on its own.
float TestCount(const Action& action, int count, bool log = true);
float TestAverage(const Action& action, int count, bool log = true);

}  // namespace Tavo::Test::RuntimeUtil
