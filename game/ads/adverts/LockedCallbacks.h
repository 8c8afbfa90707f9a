#pragma once

#include <mutex>

#include "game/ads/adverts/ADSourceBase.h"

namespace Tavo::AD {

// Networks report on threads of their own. Neither of these holds its lock while it calls.

/// A completion that runs at most once.
class PendingCompletion {
public:
    void Set(Completion onDone) { Exchange(std::move(onDone)); }
    /// It is forgotten before it runs, so it may set the next.
    void Run(bool result) { Complete(Exchange(nullptr), result); }

private:
    Completion Exchange(Completion onDone) {
        const std::lock_guard guard(_lock);
        return std::exchange(_onDone, std::move(onDone));
    }

    std::mutex _lock;
    Completion _onDone;
};

/// An event whose handlers any thread may add and remove.
class LockedEvent {
public:
    void operator+=(Action handler) {
        Change([&](Handlers& handlers) { handlers += std::move(handler); });
    }
    void operator-=(const Action& handler) {
        Change([&](Handlers& handlers) { handlers -= handler; });
    }

    void operator()() {
        std::unique_lock guard(_lock);
        const Handlers handlers = _handlers;
        guard.unlock();
        handlers();
    }

private:
    using Handlers = Multicast<void()>;

    // Editing a copy leaves the list that a call on another thread is walking untouched.
    void Change(auto edit) {
        const std::lock_guard guard(_lock);
        Handlers edited = _handlers;
        edit(edited);
        _handlers = std::move(edited);
    }

    std::mutex _lock;
    Handlers _handlers;
};

}  // namespace Tavo::AD
