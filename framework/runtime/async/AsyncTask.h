#pragma once

#include "engine/base/object/Delegate.h"
#include "engine/scene/Script.h"

namespace Tavo::Async {

/// One step of an AsyncTask: an action, and the condition under which the step is done.
class SingleTask {
public:
    /// Either may be empty; a step without a condition is done at once.
    explicit SingleTask(Engine::Action action = {}, Delegate<bool()> condition = {})
        : Action(std::move(action)), Condition(std::move(condition)) {}
    virtual ~SingleTask() = default;

    /// Runs the action, the first time only.
    void Execute();
    bool Check() const { return !Condition || Condition(); }

protected:
    Engine::Action Action;
    Delegate<bool()> Condition;

private:
    bool _executing = false;
};

/// The hidden host of the routines of all AsyncTasks.
class AsyncTaskManager : public Script {
public:
    static Ref<AsyncTaskManager> Ins();

private:
    static inline Ref<AsyncTaskManager> Instance;
};

/// The part of an AsyncTask that does not depend on the class of its steps.
class AsyncTaskBase {
public:
    explicit AsyncTaskBase(Action onFinish = {});

    /// Starts a run, unless one is going on. Steps whose conditions hold already run inside the call. The run goes on
    /// when this object is destroyed, and one that ends in an error leaves IsExecute set.
    void Execute();
    /// Drops the steps. A run that is going on still finishes its current step, and then calls the finish action.
    void Clear();

    bool IsExecute() const { return _state->IsExecute; }
    bool IsFinish() const { return _state->IsFinish; }

protected:
    /// The steps still to run; the first is the running one, and a null one ends the run.
    List<Shared<SingleTask>>& Tasks() { return _state->Tasks; }
    Action& OnFinish() { return _state->OnFinish; }

private:
    struct State {
        List<Shared<SingleTask>> Tasks;
        Action OnFinish;
        bool IsExecute = false;
        bool IsFinish = false;
    };

    static Routine RunRoutine(Shared<State> state);

    Shared<State> _state = MakeShared<State>();
};

/// Steps that run one after the other, over as many frames as their conditions take.
template <std::derived_from<SingleTask> T>
class AsyncTaskOf : public AsyncTaskBase {
public:
    using AsyncTaskBase::AsyncTaskBase;

    Shared<T> Append(Shared<T> task) {
        Tasks().Add(task);
        return task;
    }

    Shared<T> Append(Action action, Delegate<bool()> doneCondition = {}) requires std::same_as<T, SingleTask> {
        return Append(MakeShared<SingleTask>(std::move(action), std::move(doneCondition)));
    }
};

using AsyncTask = AsyncTaskOf<SingleTask>;

}  // namespace Tavo::Async
