#pragma once

namespace Tavo::Bench {

/// The time that this thread has spent inside GL calls since the process began, in milliseconds, on the monotonic
/// clock. A frame's own time is that clock's growth less the growth of this: the thread's CPU clock would cost twelve
/// times as much to read, as a frame makes thousands of GL calls, and it leaves out what the driver waits for, which
/// the monotonic clock counts, so the two cannot be mixed.
double GlMilliseconds();

/// Whether the instanced draw call reaches the driver. Off, a frame still makes every GL call but skips the software
/// rasteriser's work for the picture.
void SetRasterising(bool isOn);

}  // namespace Tavo::Bench
