/*
 * Defines the bus's hooks; decltype takes each type from its extern declaration, so the signatures
 * stand in one place.
 */
#include "framework/runtime/events/SirrelCallback.h"

#include <fmt/format.h>

namespace Tavo::Events::SirrelCallback {

decltype(OnAdded) OnAdded;
decltype(OnRemoved) OnRemoved;
decltype(OnDispatched) OnDispatched;
decltype(OnError) OnError([](const EventHandler&, const Value&, Arguments, const std::exception& error) {
    fmt::print("{}\n", ToString(error));
});

}  // namespace Tavo::Events::SirrelCallback
