#pragma once

#include "engine/base/object/Delegate.h"
#include "engine/scene/Script.h"

namespace Tavo::AD {

/// Lends the frame step to something that is no component.
class UpdateListener : public Script {
public:
    Action action;

    void OnFrame() override {
        if (action && !action.IsExpired()) action();
    }
};

}  // namespace Tavo::AD
