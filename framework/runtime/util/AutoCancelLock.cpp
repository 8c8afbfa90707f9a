#include "framework/runtime/util/AutoCancelLock.h"

#include "engine/base/Logger.h"

namespace Tavo::Security {

AutoCancelLock::AutoCancelLock(Delegate<void(bool)> lockSetter, Action onDone)
    : LockSetter(std::move(lockSetter)), OnDone(std::move(onDone)) {
    if (LockSetter) LockSetter(true);
}

AutoCancelLock::~AutoCancelLock() {
    try {
        if (!_isDisposed) Dispose();
    } catch (const std::exception& error) {
        Logger::Exception(error, "The end of a locked scope");
    }
}

void AutoCancelLock::Dispose() {
    _isDisposed = true;
    if (LockSetter) LockSetter(false);
    if (OnDone) OnDone();
}

}  // namespace Tavo::Security
