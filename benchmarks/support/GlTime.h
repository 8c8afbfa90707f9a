#pragma once

namespace Tavo::Bench {

/// The time that this thread has spent inside GL calls since the process began, in milliseconds. A frame's own work
/// is its thread's CPU time less the growth of this. It is read on the monotonic clock, which costs a twelfth of the
/// thread's CPU clock, as a frame makes thousands of GL calls; with the rasteriser off, the driver seldom waits or
/// is put off the processor inside a call, so the two clocks agree there.
double GlMilliseconds();

/// Whether the instanced draw call reaches the driver. Off, a frame still makes every GL call but skips the software
/// rasteriser's work for the picture.
void SetRasterising(bool isOn);

}  // namespace Tavo::Bench
