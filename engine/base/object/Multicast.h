#pragma once

#include <memory>
#include <vector>

#include "engine/base/object/Delegate.h"

namespace Tavo::inline Engine {

template <class TSignature>
class Multicast;

/// A list of delegates that are called in order. Calling an empty one does nothing.
///
/// A call works on a snapshot, without allocating: delegates added or removed meanwhile count from the next call on.
/// Delegates whose target is gone are skipped. An error ends the call and reaches the caller.
template <class TResult, class... TArgs>
class Multicast<TResult(TArgs...)> {
public:
    using Listener = Delegate<TResult(TArgs...)>;

    Multicast() = default;
    explicit Multicast(Listener listener) { *this += std::move(listener); }

    /// Replaces all delegates by this one, or by none.
    Multicast& operator=(Listener listener) {
        Clear();
        return *this += std::move(listener);
    }

    /// Appends; an empty delegate is ignored.
    Multicast& operator+=(Listener listener) {
        if (!listener) return *this;
        Listeners& listeners = Editable();
        std::erase_if(listeners, [](const Listener& old) { return old.IsExpired(); });
        listeners.push_back(std::move(listener));
        return *this;
    }

    /// Removes the last equal delegate, if there is one.
    Multicast& operator-=(const Listener& listener) {
        for (int i = Count(); i-- > 0;) {
            if ((*_listeners)[i] != listener) continue;
            Listeners& listeners = Editable();
            listeners.erase(listeners.begin() + i);
            break;
        }
        return *this;
    }

    void Clear() { _listeners = nullptr; }
    int Count() const { return _listeners ? static_cast<int>(_listeners->size()) : 0; }
    explicit operator bool() const { return Count() > 0; }

    /// Gives the last delegate's result, or the default value when none ran.
    TResult operator()(TArgs... args) const {
        const auto snapshot = _listeners;
        if constexpr (std::is_void_v<TResult>) {
            if (!snapshot) return;
            for (const Listener& listener : *snapshot)
                if (!listener.IsExpired()) listener(args...);
        } else {
            TResult result{};
            if (!snapshot) return result;
            for (const Listener& listener : *snapshot)
                if (!listener.IsExpired()) result = listener(args...);
            return result;
        }
    }

private:
    using Listeners = std::vector<Listener>;

    /// The list, unshared from any snapshot or copy.
    Listeners& Editable() {
        if (_listeners.use_count() != 1)
            _listeners = _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace Tavo::inline Engine
