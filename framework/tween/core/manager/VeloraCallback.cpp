/*
 * Defines the hooks; OnException alone starts with a listener, so replacing its listeners also
 * ends the logging.
 */
#include "framework/tween/core/manager/VeloraCallback.h"

#include "engine/base/Logger.h"

namespace Tavo::Velora::VeloraCallback {

Multicast<void(Ref<TweenAnimation>)> OnAddAnimation;
Multicast<void(Ref<TweenAnimation>)> OnRemoveAnimation;
Multicast<void(const std::exception&)> OnException([](const std::exception& error) {
    Logger::Exception(error, "A tween");
});

}  // namespace Tavo::Velora::VeloraCallback
