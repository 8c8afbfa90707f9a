/*
 * Turns the real length of each frame into game time and deals it out as physics steps. BeginFrame
 * moves the clocks and adds to a backlog, from which NextPhysicsStep takes one fixed step at a
 * time. While a step is on, the delta functions answer for the step instead of the frame.
 */
#include "engine/scene/frame/Time.h"

#include <algorithm>

#include "engine/platform/system/RealTime.h"

namespace Tavo::inline Engine::Time {
namespace {

/// Time that more steps than these would cover is dropped, or a slow frame would make the next one slower still.
constexpr int MaxPhysicsSteps = 16;
constexpr float Smoothing = 0.2f;

float delta = 0;
float unscaledDelta = 0;
float smoothDelta = 0;
float scale = 1;
double elapsed = 0;
double unscaledElapsed = 0;
double sceneLoadTime = 0;
double physicsBacklog = 0;
int frameCount = 0;
bool inPhysicsStep = false;

}  // namespace

float DeltaTime() { return inPhysicsStep ? FixedDeltaTime : delta; }
// At scale 0.5 a step of 0.02 stands for 0.04 real seconds. The test for 0 avoids a division by
// zero.
float UnscaledDeltaTime() { return inPhysicsStep && scale > 0 ? FixedDeltaTime / scale : unscaledDelta; }
float SmoothDeltaTime() { return inPhysicsStep ? FixedDeltaTime : smoothDelta; }
double Elapsed() { return elapsed; }
double UnscaledElapsed() { return unscaledElapsed; }
double SinceSceneLoad() { return elapsed - sceneLoadTime; }
double RealtimeSinceStartup() { return RealTime::Seconds(); }
int FrameCount() { return frameCount; }
float TimeScale() { return scale; }
void SetTimeScale(float newScale) { scale = newScale > 0 ? newScale : 0; }

void BeginFrame(float seconds) {
    unscaledDelta = seconds;
    // The limit applies before the scale: a frame of one second at scale 2 counts as two thirds of
    // a second.
    delta = std::min(seconds, MaximumDeltaTime) * scale;
    // Moves a fifth of the way to the new value: from 0.01 towards 0.02 gives 0.012. The first
    // frame has nothing to blend with.
    smoothDelta = frameCount == 0 ? delta : smoothDelta + (delta - smoothDelta) * Smoothing;
    elapsed += delta;
    unscaledElapsed += seconds;
    // Holds at most 0.32 seconds, which is 16 steps.
    physicsBacklog = std::min(physicsBacklog + delta, double{FixedDeltaTime} * MaxPhysicsSteps);
    ++frameCount;
}

bool NextPhysicsStep() {
    // Stays true until a call finds too little backlog, so the caller must loop until the answer
    // is false.
    inPhysicsStep = physicsBacklog >= FixedDeltaTime;
    if (inPhysicsStep) physicsBacklog -= FixedDeltaTime;
    return inPhysicsStep;
}

void MarkSceneLoad() { sceneLoadTime = elapsed; }

}  // namespace Tavo::inline Engine::Time
