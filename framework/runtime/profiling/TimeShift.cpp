/*
 * Writes Speed to the global time scale, at once in SetSpeed and again each frame, replacing
 * values set elsewhere.
 */
#include "framework/runtime/profiling/TimeShift.h"

namespace Tavo::Test {

void TimeShift::SetSpeed(float speed) {
    Speed = speed;
    Time::SetTimeScale(speed);
}

void TimeShift::OnFrame() { Time::SetTimeScale(Speed); }

void TimeShift::Describe(TypeBuilder<TimeShift>& type) { type.Base<Script>().Field("Speed", &TimeShift::Speed); }

}  // namespace Tavo::Test
