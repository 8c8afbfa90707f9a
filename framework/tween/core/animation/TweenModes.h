#pragma once

// Assets may store these as numbers, so the numbers stay.

#include "engine/reflect/EnumNames.h"

namespace Tavo::Velora {

enum class PlayState { None, Playing, Paused, Stopped, Completed };
TAVO_ENUM(PlayState, None, Playing, Paused, Stopped, Completed)

enum class PlayMode { Once, Loop, PingPong };
TAVO_ENUM(PlayMode, Once, Loop, PingPong)

/// Which of the manager's steps ticks an animation. Nothing drives `SelfRoutine`: playing it is reported as an error.
enum class UpdateMode { Frame, LateFrame, PhysicsStep, WaitForPhysicsStep, WaitForEndOfFrame, SelfRoutine = 6 };
TAVO_ENUM(UpdateMode, Frame, LateFrame, PhysicsStep, WaitForPhysicsStep, WaitForEndOfFrame, SelfRoutine)

enum class TimeMode { Normal, UnScaled, Smooth };
TAVO_ENUM(TimeMode, Normal, UnScaled, Smooth)

/// The step of its player in which an animation plays by itself.
enum class AutoPlayMode { None, Created, Enable, Start, Trigger };
TAVO_ENUM(AutoPlayMode, None, Created, Enable, Start, Trigger)

/// The step of its player in which an animation shows its position 0.
enum class PrepareSampleMode { None, Created, Enable, Start };
TAVO_ENUM(PrepareSampleMode, None, Created, Enable, Start)

/// Whether an animation goes back to the pool when it stops, or stays with its player.
enum class TweenControlMode { TweenManager, Component };
TAVO_ENUM(TweenControlMode, TweenManager, Component)

enum class CallbackType { OnPlay, OnStart, OnUpdate, OnLoopStart, OnLoopEnd, OnPause, OnResume, OnStop, OnComplete };
TAVO_ENUM(CallbackType, OnPlay, OnStart, OnUpdate, OnLoopStart, OnLoopEnd, OnPause, OnResume, OnStop, OnComplete)

}  // namespace Tavo::Velora
