#pragma once

#include <exception>

#include "engine/base/object/Multicast.h"

namespace Tavo::Velora {

class TweenAnimation;

/// Hooks that a game or a test may replace or add to.
namespace VeloraCallback {

/// When an animation asks to join the manager, and to leave it.
extern Multicast<void(Ref<TweenAnimation>)> OnAddAnimation;
extern Multicast<void(Ref<TweenAnimation>)> OnRemoveAnimation;
/// Hears every error that the library catches. At first it logs them.
extern Multicast<void(const std::exception&)> OnException;

/// Runs `work`; an error goes to OnException and no further. Answers whether all went well.
template <class TWork>
bool Attempt(TWork&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        OnException(error);
        return false;
    }
}

}  // namespace VeloraCallback
}  // namespace Tavo::Velora
