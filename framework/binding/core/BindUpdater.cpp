#include "framework/binding/core/BindUpdater.h"

#include "framework/runtime/singleton/HiddenHost.h"

namespace Tavo::DataBinding {

Ref<BindUpdater> BindUpdater::Ins() { return Singleton::CachedHost(Instance); }

void BindUpdater::Add(const Shared<DataBinder>& binder) {
    RemoveList.Remove(binder);
    AddList.TryAdd(binder);
}

void BindUpdater::Remove(const Shared<DataBinder>& binder) {
    AddList.Remove(binder);
    RemoveList.TryAdd(binder);
}

void BindUpdater::SyncUpdateList() {
    if (!AddList.IsEmpty()) {
        for (const Shared<DataBinder>& binder : AddList) UpdateSourceList.TryAdd(binder);
        AddList.Clear();
    }
    if (!RemoveList.IsEmpty()) {
        for (const Shared<DataBinder>& binder : RemoveList) UpdateSourceList.Remove(binder);
        RemoveList.Clear();
    }
}

void BindUpdater::OnFrame() {
    SyncUpdateList();
    Poll(DataBinding::UpdateType::Frame);
}

void BindUpdater::OnLateFrame() { Poll(DataBinding::UpdateType::LateFrame); }

void BindUpdater::OnPhysicsStep() { Poll(DataBinding::UpdateType::PhysicsStep); }

void BindUpdater::Poll(DataBinding::UpdateType step) {
    for (const Shared<DataBinder>& binder : UpdateSourceList)
        if (binder->UpdateType == step) binder->UpdateSource();
}

}  // namespace Tavo::DataBinding
