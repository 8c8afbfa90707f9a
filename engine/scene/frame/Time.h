#pragma once

/// The game's clock. It moves once a frame; times are in seconds.
namespace Tavo::inline Engine::Time {

/// The length of a physics step.
inline constexpr float FixedDeltaTime = 0.02f;
/// A longer frame counts as this long in game time, so that nothing leaps after a hitch.
inline constexpr float MaximumDeltaTime = 1.0f / 3;

/// The frame's length times the time scale; inside a physics step, the step's length.
float DeltaTime();
float UnscaledDeltaTime();
/// DeltaTime evened out over the last few frames.
float SmoothDeltaTime();

/// The sum of all frames' DeltaTime, this one's included.
double Elapsed();
double UnscaledElapsed();
/// Elapsed, counted from the last scene load.
double SinceSceneLoad();
/// Real time at this very moment; it also moves within a frame.
double RealtimeSinceStartup();

/// 0 before the first frame.
int FrameCount();

/// A change counts from the next frame on. Negative values count as 0.
float TimeScale();
void SetTimeScale(float scale);

// For the frame loop.

void BeginFrame(float seconds);
/// Enters the next physics step that is due in this frame; when there is none, leaves the last and answers false.
bool NextPhysicsStep();
void MarkSceneLoad();

}  // namespace Tavo::inline Engine::Time
