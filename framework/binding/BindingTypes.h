#pragma once

namespace Tavo::DataBinding {

/// Lets scenes name the component binders and samples, and makes the binding updater before the first scene.
void RegisterBindingTypes();

}  // namespace Tavo::DataBinding
