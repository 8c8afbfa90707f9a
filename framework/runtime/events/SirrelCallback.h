#pragma once

#include "engine/base/object/Multicast.h"
#include "engine/base/value/Value.h"

namespace Tavo::Events {
class EventHandler;
}

/// Hooks into the event bus. An error in one of them ends the operation that fired it.
namespace Tavo::Events::SirrelCallback {

extern Multicast<void(const EventHandler&)> OnAdded;
extern Multicast<void(const EventHandler&)> OnRemoved;
/// After every call of a handler, whatever came of it.
extern Multicast<void(const EventHandler&, const Value& event, Arguments args)> OnDispatched;
/// When a handler has failed. It starts with one listener, which prints the error to standard output.
extern Multicast<void(const EventHandler&, const Value& event, Arguments args, const std::exception& error)> OnError;

}  // namespace Tavo::Events::SirrelCallback
