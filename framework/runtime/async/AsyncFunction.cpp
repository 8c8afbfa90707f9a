#include "framework/runtime/async/AsyncFunction.h"

#include "engine/base/Logger.h"

namespace Tavo::Async {

void AsyncFunction::promise_type::unhandled_exception() const { Logger::Error(ToString(std::current_exception())); }

Action AsyncFunction::ContinuationOf(Handle suspended) {
    const auto destroy = [](void* frame) { Handle::from_address(frame).destroy(); };
    return [frame = std::unique_ptr<void, decltype(destroy)>(suspended.address())]() mutable {
        if (frame) Handle::from_address(frame.release()).resume();
    };
}

}  // namespace Tavo::Async
