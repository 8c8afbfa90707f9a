#pragma once

#include <functional>

#include "engine/base/maths/Vector2.h"

namespace Tavo::Playtest {

class Session;

/// Steers the train with the finger, and lifts that when it goes out of scope.
class Driver {
public:
    using Condition = std::function<bool()>;

    /// It does nothing more once the time is up, or `isDone` holds.
    Driver(Session& session, double seconds, Condition isDone = {});
    ~Driver() { LiftFinger(); }

    bool IsOver() const;

    /// Touches the ready page and waits, until the train can be steered. False if time runs out first.
    bool GetGoing();
    /// By way of `RouteTo`. False when it stops short: because `until` holds, a page has opened, or the train is stuck.
    bool DriveTo(Vector2 target, const Condition& until = {});
    /// Stands still for that long, or until the condition holds.
    void Wait(double seconds, const Condition& until = {});
    void LiftFinger();

private:
    bool DriveStraightTo(Vector2 target, const Condition& until);
    /// For one frame.
    void Steer(Vector2 direction);

    Session& _session;
    double _endTime;
    Condition _isDone;
    bool _isFingerDown = false;
};

}  // namespace Tavo::Playtest
