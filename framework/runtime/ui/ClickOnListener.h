#pragma once

#include "engine/base/object/Multicast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/ui/events/Handlers.h"

namespace Tavo::UI {

/// A click, a press and a release as plain callbacks.
class ClickOnListener : public Script,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler {
public:
    Multicast<void()> ActClick;
    Multicast<void()> ActPress;
    Multicast<void()> ActRelease;

    /// Clicks every component of an active object that takes clicks, enabled or not, with no pointer behind it.
    static void SendOnClick(Ref<SceneObject> target);

    void Clear();

    void OnPointerClick(PointerEventData&) override { ActClick(); }
    void OnPointerDown(PointerEventData&) override { ActPress(); }
    void OnPointerUp(PointerEventData&) override { ActRelease(); }
};

}  // namespace Tavo::UI
