#include "framework/binding/components/PropertyBinder.h"

namespace Tavo::DataBinding {

void PropertyBinder::OnEnabled() {
    // A target that was never set has no class to look the member up in.
    if (Target) ComponentBinder::OnEnabled();
}

Shared<RuntimePropertyBinderOf<Component>> PropertyBinder::CreateDataBinder() {
    auto binder = MakeShared<RuntimePropertyBinderOf<Component>>();
    binder->Target = Target;
    binder->SetTargetType(&Target->GetType());
    binder->Property = Property;
    binder->Container = Container;
    binder->Direction = Direction;
    binder->Key = Key;
    return binder;
}

void PropertyBinder::Describe(TypeBuilder<PropertyBinder>& type) {
    type.Base<ComponentBinder>().Field("Property", &PropertyBinder::Property);
}

}  // namespace Tavo::DataBinding
