#pragma once

#include "engine/base/object/Delegate.h"

namespace Tavo::Security {

/// Raises a flag, such as an input lock, until the end of a scope. It is no thread lock.
class AutoCancelLock {
public:
    Delegate<void(bool)> LockSetter;
    Action OnDone;

    /// Either callback may be empty.
    explicit AutoCancelLock(Delegate<void(bool)> lockSetter = {}, Action onDone = {});
    AutoCancelLock(const AutoCancelLock&) = delete;
    AutoCancelLock& operator=(const AutoCancelLock&) = delete;
    /// Disposes, unless that has been done. An error in a callback is logged.
    ~AutoCancelLock();

    /// Lowers the flag and then calls OnDone, each time it is called.
    void Dispose();

private:
    bool _isDisposed = false;
};

}  // namespace Tavo::Security
