#include "framework/binding/BindingTypes.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Application.h"
#include "framework/binding/core/BindUpdater.h"

namespace Tavo::DataBinding {

void RegisterBindingTypes() {
    Registry::Register<BindUpdater>();
    Application::BeforeFirstScene += BindUpdater::Init;
}

}  // namespace Tavo::DataBinding
