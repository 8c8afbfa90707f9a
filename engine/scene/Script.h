#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/frame/Time.h"
#include "engine/scene/routines/Routine.h"

namespace Tavo::inline Engine {

/// The base of the framework's and the game's components: a component that can run routines.
class Script : public Component {
public:
    ~Script() override;

    /// Runs the routine's first step inside the call. It ends when the object is deactivated or the script destroyed;
    /// disabling the script does not end it. On an inactive object it is dropped with a warning.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts the described method of that name, which takes nothing and returns a Routine.
    RoutineHandle StartRoutine(std::string_view methodName);

    /// A routine that is running, the caller for instance, goes on until it next waits. An empty handle is ignored.
    void StopRoutine(const RoutineHandle& routine);
    /// Stops those that were started by that name.
    void StopRoutine(std::string_view methodName);
    void StopAllRoutines();

    static void Describe(TypeBuilder<Script>& type);

private:
    friend class RoutineRun;

    RoutineHandle Start(Routine routine, std::string_view name);
    void OnObjectDeactivated() final { StopAllRoutines(); }

    std::vector<std::shared_ptr<RoutineRun>> _routines;
};

}  // namespace Tavo::inline Engine
