#pragma once

#include "engine/scene/Script.h"
#include "framework/runtime/events/EventListener.h"

namespace Tavo::Events {

/// A script whose methods with event attributes listen while it is enabled. An override of a step calls the base first.
class ScriptListener : public Script {
public:
    Events::EventListener EventListener{this};
    Value ListenGroup;  ///< A tag for anyone's use; the bus does not read it.

    /// A class that answers false listens from its creation to its teardown.
    virtual bool ListenOnlyActive() const { return true; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTeardown() override;

    static void Describe(TypeBuilder<ScriptListener>& type);
};

}  // namespace Tavo::Events
