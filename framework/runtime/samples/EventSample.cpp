/*
 * Registers handlers in several ways, then dispatches events that reach them by value, text,
 * message type, target or group. The Describe functions tie methods to listen attributes, while
 * OnEnabled adds the registrations that the script makes by hand. OnDisabled must undo each of
 * those, and OnStarted counts on them being in place.
 */
#include "framework/runtime/samples/EventSample.h"

#include "engine/base/Logger.h"
#include "framework/runtime/events/Sirrel.h"

namespace Tavo::Sample {

using namespace Events;

void SampleObjectListener::OnAnyEvent(SampleEvent event) {
    Logger::Info("Object listener: " + Value(event).ToString());
}

void SampleObjectListener::Describe(TypeBuilder<SampleObjectListener>& type) {
    // The attribute carries the enum's type and no value, so the handler takes the value as its
    // parameter.
    type.Method("OnAnyEvent", &SampleObjectListener::OnAnyEvent, ListenTypeAttribute{TypeOf<SampleEvent>()});
}

void SampleFieldListener::OnReapInGroup() { Logger::Info("Field listener: Reap"); }

void SampleFieldListener::Describe(TypeBuilder<SampleFieldListener>& type) {
    type.Method("OnReapInGroup", &SampleFieldListener::OnReapInGroup,
                ListenGroupAttribute{SampleEvent::Reap, "Group01"});
}

void EventSample::OnEnabled() {
    ScriptListener::OnEnabled();
    // The field listener has no listening base to register it, so the script does that here and
    // undoes it in OnDisabled.
    _fieldListener->EventListener.Register();
    Sirrel::Listen<SampleMessageStruct>({this, &EventSample::OnMessageStruct});
    // OnSow has no listen attribute, so it is looked up by the name that Describe gives it; the
    // two strings must stay equal.
    Sirrel::Listen(SampleEvent::Sow, this, GetType().FindMethod("OnSow"));
}

void EventSample::OnStarted() {
    const auto message = MakeShared<SampleMessageClass>();
    message->Text = "Message class";

    Sirrel::Dispatch(SampleEvent::Sow);
    Sirrel::Dispatch("Event01", "Message 01");
    Sirrel::Dispatch(message);
    Sirrel::Dispatch(SampleMessageStruct{"Message struct"});
    Sirrel::DispatchTo(SampleEvent::Reap, &_objectListener);
    Sirrel::DispatchGroup(SampleEvent::Reap, "Group01");
}

void EventSample::OnDisabled() {
    ScriptListener::OnDisabled();
    _fieldListener->EventListener.DeRegister();
    // The object and method must be the pair that was given to Listen.
    Sirrel::Remove<SampleMessageStruct>({this, &EventSample::OnMessageStruct});
    Sirrel::Remove(SampleEvent::Sow, this, GetType().FindMethod("OnSow"));
}

void EventSample::OnText(const std::string& event, const std::string& message) { Logger::Info(event + ": " + message); }

void EventSample::OnMessageClass(Shared<SampleMessageClass> message) { Logger::Info(message->Text); }

void EventSample::OnMessageStruct(const SampleMessageStruct& message) { Logger::Info(message.Text); }

void EventSample::OnSow() { Logger::Info("Script: Sow"); }

void EventSample::Describe(TypeBuilder<EventSample>& type) {
    type.Base<ScriptListener>()
        .Method("OnText", &EventSample::OnText, ListenAttribute{"Event01"})
        .Method("OnMessageClass", &EventSample::OnMessageClass, ListenAttribute{TypeOf<SampleMessageClass>()})
        .Method("OnSow", &EventSample::OnSow);
}

}  // namespace Tavo::Sample
