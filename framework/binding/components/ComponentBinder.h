#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Script.h"
#include "framework/binding/core/DataBinderOf.h"

namespace Tavo::DataBinding {

/// A binder placed in a scene beside an interface control. It holds the binding's settings as scene data and, while
/// it is enabled, keeps one run-time binder bound over the control's value: made at the first enable and kept, bound
/// at each enable, unbound at each disable. On enabling, a source publishes the control's value at once and a
/// destination takes its key's.
template <class TComponent, class TValue, class TDataBinder>
class ComponentBinder : public Script {
public:
    std::string Container{DataContainer::Default};
    std::string Key;
    DataDirection Direction = DataDirection::Target;
    DataBinding::UpdateType UpdateType = DataBinding::UpdateType::Frame;
    Ref<TComponent> Target;  ///< The control.
    Shared<TDataBinder> DataBinder;

    bool IsSource() const { return Direction == DataDirection::Source || Direction == DataDirection::Both; }
    bool IsDestination() const { return Direction == DataDirection::Target || Direction == DataDirection::Both; }
    DataBinding::DataContainer* DataContainer() const { return DataBinder ? DataBinder->DataContainer() : nullptr; }

    /// True for the binders that are polled; the others report what the scene stores.
    virtual bool NeedUpdate() const { return TDataBinder::IsPolled || _needUpdate; }
    virtual void SetNeedUpdate(bool needUpdate) { _needUpdate = needUpdate; }

    void OnEnabled() override {
        if (!DataBinder) DataBinder = CreateDataBinder();
        DataBinder->Bind();
        DataBinder->UpdateSource();
        DataBinder->UpdateTarget();
    }

    void OnDisabled() override {
        if (DataBinder) DataBinder->UnBind();
    }

    /// A run-time binder over `Target` with this component's settings.
    virtual Shared<TDataBinder> CreateDataBinder() {
        auto binder = MakeShared<TDataBinder>();
        binder->Target = Target;
        binder->SetTargetType(&TypeOf<TComponent>());
        binder->Container = Container;
        binder->Key = Key;
        binder->Direction = Direction;
        binder->UpdateType = UpdateType;
        return binder;
    }

    /// Authoring: aims at the first control of the kind on this object or below it.
    virtual void OnAuthoringReset() { Target = this->template GetComponentInChildren<TComponent>(true); }

    static void Describe(TypeBuilder<ComponentBinder>& type) {
        type.template Base<Script>()
            .Field("Container", &ComponentBinder::Container)
            .Field("Key", &ComponentBinder::Key)
            .Field("Direction", &ComponentBinder::Direction)
            .Field("UpdateType", &ComponentBinder::UpdateType)
            .Field("Target", &ComponentBinder::Target)
            .Field("DataBinder", &ComponentBinder::DataBinder, NonSerializedAttribute{})
            .StoredProperty("NeedUpdate", &ComponentBinder::NeedUpdate, &ComponentBinder::SetNeedUpdate);
    }

private:
    bool _needUpdate = false;
};

}  // namespace Tavo::DataBinding
