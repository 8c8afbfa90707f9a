#pragma once

#include <string>

#include "engine/base/object/Delegate.h"
#include "engine/base/object/Object.h"

namespace Tavo::Notify {

/// Reads and writes the flag of one leaf. Without both functions of its own it keeps the flag in the key-value store,
/// as 1 or 0 under "Pellum_" and the node's key, which lasts across runs.
class NotifyChecker : public Object {
public:
    std::string Key;
    Delegate<void(bool)> SetNotifyAction;
    Delegate<bool()> GetNotifyAction;
    std::string SaveKey;  ///< Only for the stored flag.

    /// A setter without a getter, or a getter without a setter, counts as neither.
    virtual void Init(const std::string& key, Delegate<void(bool)> setter, Delegate<bool()> getter);

    virtual void SetNotify(bool active) { SetNotifyAction(active); }
    virtual bool GetNotify() { return GetNotifyAction(); }

    /// Writes through to the file at once.
    virtual void SetNotifyDefault(bool active);
    virtual bool GetNotifyDefault();
};

}  // namespace Tavo::Notify
