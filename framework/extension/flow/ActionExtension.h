#pragma once

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension::inline ActionExtension {

/// Runs the actions in order, each with the same arguments. A missing one raises NullReferenceError when its turn
/// comes.
template <Sequence TActions, class... T>
void Invoke(const TActions& actions, T&&... arguments) {
    for (const auto& action : actions) CallChecked(action, arguments...);
}

}  // namespace Tavo::Extension::inline ActionExtension
