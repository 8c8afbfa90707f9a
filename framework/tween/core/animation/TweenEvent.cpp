/*
 * The stored listeners are counted at the first firing after a reset, and a count of 0 then lets
 * later firings skip the stored event altogether.
 */
#include "framework/tween/core/animation/TweenEvent.h"

namespace Tavo::Velora {

void TweenEvent::InvokeAuthored() {
    if (_engineEventPersistentEventCount == NotCounted) Refresh();
    if (_engineEventPersistentEventCount > 0) Event.Invoke();
}

void TweenEvent::Reset() {
    Event.RemoveAllListeners();
    Action.Clear();
    _engineEventPersistentEventCount = NotCounted;
}

void TweenEvent::InitEvent() {
    static const Engine::Action nothing = [] {};
    Event.RemoveAllListeners();
    Action = nothing;
}

void TweenEvent::Describe(TypeBuilder<TweenEvent>& type) { type.Field("Event", &TweenEvent::Event); }

}  // namespace Tavo::Velora
