/*
 * Starts a script's routines, keeping each as a shared run in `_routines`, and stops them by
 * handle, by name or all together.
 */
#include "engine/scene/Script.h"

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/scene/routines/RoutineRun.h"

namespace Tavo::inline Engine {

Script::~Script() { StopAllRoutines(); }

RoutineHandle Script::StartRoutine(Routine routine) { return Start(std::move(routine), {}); }

RoutineHandle Script::StartRoutine(std::string_view methodName) {
    const MethodInfo* method = GetType().FindMethod(methodName);
    // Tested before the call, so a method of another type is not run.
    if (!method || method->GetType() != TypeOf<Routine>())
        throw ArgumentError(fmt::format("{} describes no routine named {}.", GetType().Name(), methodName));
    return Start(std::move(*method->Invoke(*this).TryGet<Routine>()), methodName);
}

RoutineHandle Script::Start(Routine routine, std::string_view name) {
    // The second test catches a script that is already destroyed, to which no handle can be made.
    if (!Owner().ActiveInHierarchy() || !Ref<Script>(this)) {
        Logger::Warning(fmt::format("A routine cannot start on the inactive object {}.", HierarchyPath()));
        return {};
    }
    const auto run = std::make_shared<RoutineRun>(*this, std::move(routine), name);
    // Listed before its first step, so that the step can already stop it.
    _routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Script::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void Script::StopRoutine(std::string_view methodName) {
    // Stopping may change the list, hence the copy. Routines started without a name carry an empty
    // one, which must match nothing.
    for (const auto& run : std::vector(_routines))
        if (!methodName.empty() && run->Name() == methodName) run->Stop();
}

// Relies on Stop taking the run off the list; the copied pointer keeps the run alive meanwhile.
void Script::StopAllRoutines() {
    while (!_routines.empty()) std::shared_ptr(_routines.back())->Stop();
}

void Script::Describe(TypeBuilder<Script>& type) { type.Base<Component>(); }

}  // namespace Tavo::inline Engine
