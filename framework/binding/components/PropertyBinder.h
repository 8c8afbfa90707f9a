#pragma once

#include <string>

#include "framework/binding/components/ComponentBinder.h"
#include "framework/binding/members/RuntimePropertyBinder.h"

namespace Tavo::DataBinding {

/// Binds the member named `Property` of any component. It passes on no update type, so its binder is polled in the
/// frame step. Without a target it binds nothing.
class PropertyBinder : public ComponentBinder<Component, Value, RuntimePropertyBinderOf<Component>> {
public:
    std::string Property;

    void OnEnabled() override;
    Shared<RuntimePropertyBinderOf<Component>> CreateDataBinder() override;
    void OnAuthoringReset() override { Target = nullptr; }

    static void Describe(TypeBuilder<PropertyBinder>& type);
};

}  // namespace Tavo::DataBinding
