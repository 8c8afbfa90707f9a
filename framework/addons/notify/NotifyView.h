#pragma once

#include "engine/scene/Script.h"
#include "engine/scene/events/AuthoredEvent.h"
#include "framework/addons/notify/NotifyNode.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Notify {

/// Shows the dot of one key, and the number of set leaves below it, while it is enabled. Both parts are optional.
class NotifyView : public Script {
public:
    std::string Key;
    Ref<SceneObject> Target;  ///< The dot.
    Ref<TextGraphic> TextCount;
    AuthoredEvent<> OnActiveEvent;
    AuthoredEvent<> OnDeActiveEvent;
    Shared<NotifyNode> Node;
    /// Given to the node if this view is the one that makes it.
    Delegate<void(bool)> SetNotifyAction;
    Delegate<bool()> GetNotifyAction;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Refresh();
    virtual bool GetNotify() { return Node->GetNotify(); }
    virtual void SetNotify(bool active) { Node->SetNotify(active); }
    int NotifyCount() const { return Node->GetNotifyCount(); }

    virtual void ActiveNotify();
    virtual void DeActiveNotify();

    static void Describe(TypeBuilder<NotifyView>& type);

protected:
    virtual void OnActiveNotify() = 0;
    virtual void OnDeActiveNotify() = 0;
};

}  // namespace Tavo::Notify
