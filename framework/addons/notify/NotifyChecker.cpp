#include "framework/addons/notify/NotifyChecker.h"

#include "engine/platform/store/KeyValueStore.h"

namespace Tavo::Notify {

void NotifyChecker::Init(const std::string& key, Delegate<void(bool)> setter, Delegate<bool()> getter) {
    Key = key;
    if (setter && getter) {
        SetNotifyAction = std::move(setter);
        GetNotifyAction = std::move(getter);
        return;
    }
    SaveKey = "Pellum_" + key;
    SetNotifyAction = {this, &NotifyChecker::SetNotifyDefault};
    GetNotifyAction = {this, &NotifyChecker::GetNotifyDefault};
}

void NotifyChecker::SetNotifyDefault(bool active) {
    KeyValueStore::SetInt(SaveKey, active ? 1 : 0);
    KeyValueStore::Flush();
}

bool NotifyChecker::GetNotifyDefault() { return KeyValueStore::GetInt(SaveKey, 0) == 1; }

}  // namespace Tavo::Notify
