#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routines/Routine.h"

namespace Tavo::inline Engine {

class Script;

/// One started routine with those nested in it. Private to engine/scene; the way in is Script.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Script& owner, Routine routine, std::string_view name);

    const std::string& Name() const { return _name; }
    bool IsOver() const { return _isOver; }

    /// Runs it to its next wait or its end.
    void Resume();
    void Stop();

    /// Resumes the routines of that queue whose wait is over, in the order in which they began to wait.
    static void ResumeAll(RoutineQueue queue);

private:
    friend class Routine::promise_type;

    bool IsDue();

    Script& _owner;
    std::optional<Routine> _routine;
    std::string _name;
    std::coroutine_handle<> _current;  ///< The innermost nested routine.
    bool _goesOn = false;              ///< `_current` has changed and runs in this same step.
    RoutineQueue _queue = RoutineQueue::Frame;
    CustomWait* _test = nullptr;  ///< Lives in the routine's own frame.
    int _waitFrame = 0;
    bool _isExecuting = false;
    bool _isOver = false;
};

}  // namespace Tavo::inline Engine
