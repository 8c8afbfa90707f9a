#pragma once

// What a routine can `co_await`, besides another Routine and a RoutineHandle.

namespace Tavo::inline Engine {

/// Resumes among the routines of the next frame, never in this one.
struct NextFrame {};

/// Resumes at the end of the frame, after drawing. Awaited there, it resumes at the end of the next.
struct WaitForEndOfFrame {};

/// Resumes after the next physics step's simulation and contacts.
struct WaitForPhysicsStep {};

/// A wait with a test of its own, made when it is awaited and then once a frame, until it answers false.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

/// Resumes in the first later frame by which that much game time has passed.
class WaitForSeconds : public CustomWait {
public:
    explicit WaitForSeconds(float seconds) : WaitForSeconds(seconds, true) {}
    bool KeepWaiting() override;

protected:
    WaitForSeconds(float seconds, bool isScaled) : _seconds(seconds), _isScaled(isScaled) {}

private:
    float _seconds;
    bool _isScaled;
    bool _hasBegun = false;
    double _end = 0;
};

/// The same in time that the time scale does not touch.
class WaitForSecondsRealtime : public WaitForSeconds {
public:
    explicit WaitForSecondsRealtime(float seconds) : WaitForSeconds(seconds, false) {}
};

}  // namespace Tavo::inline Engine
