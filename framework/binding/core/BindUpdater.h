#pragma once

#include "engine/base/containers/Set.h"
#include "engine/scene/Script.h"
#include "framework/binding/core/DataBinder.h"

namespace Tavo::DataBinding {

/// Polls the sources that cannot report their own changes, each in the step that its `UpdateType` names. It lives
/// on a hidden object that is kept across scenes, made at start-up.
///
/// Binding and unbinding only queue a binder; the queues are applied at the start of the next frame step, so the
/// polled set never changes while it is walked. An error in a binder ends that step's polling.
class BindUpdater : public Script {
public:
    static inline Ref<BindUpdater> Instance;

    Set<Shared<DataBinder>> AddList;
    Set<Shared<DataBinder>> RemoveList;
    Set<Shared<DataBinder>> UpdateSourceList;

    /// The updater: the scene's, or else a new one on a hidden object named "BindUpdater". Null during teardown.
    static Ref<BindUpdater> Ins();
    /// The start-up hook that makes it.
    static void Init() { Ins(); }

    /// Queues the binder for polling. A binder unbound since the last frame step is taken off the removal queue, so
    /// that binding it again keeps it polled.
    void Add(const Shared<DataBinder>& binder);
    /// Queues the binder for leaving the polled set, and takes it off the queue for joining it.
    void Remove(const Shared<DataBinder>& binder);
    void SyncUpdateList();

    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

private:
    void Poll(DataBinding::UpdateType step);
};

}  // namespace Tavo::DataBinding
