#pragma once

#include <string>

#include "engine/reflect/EnumNames.h"
#include "framework/runtime/events/ObjectListener.h"
#include "framework/runtime/events/ScriptListener.h"

namespace Tavo::Sample {

enum class SampleEvent { Sow, Reap };
TAVO_ENUM(SampleEvent, Sow, Reap)

class SampleMessageClass : public Object {
public:
    std::string Text;
};

struct SampleMessageStruct {
    std::string Text;
};

/// A plain object that listens through its base.
class SampleObjectListener : public Events::ObjectListener {
public:
    SampleObjectListener() : ObjectListener(TypeOf<SampleObjectListener>()) {}
    static void Describe(TypeBuilder<SampleObjectListener>& type);

private:
    void OnAnyEvent(SampleEvent event);
};

/// A plain object that listens through an EventListener of its own.
class SampleFieldListener : public Object {
public:
    Events::EventListener EventListener{this};
    static void Describe(TypeBuilder<SampleFieldListener>& type);

private:
    void OnReapInGroup();
};

/// Shows every way to listen and to dispatch. It dispatches when it starts, and each handler logs a line.
class EventSample : public Events::ScriptListener {
public:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<EventSample>& type);

private:
    void OnText(const std::string& event, const std::string& message);
    void OnMessageClass(Shared<SampleMessageClass> message);
    void OnMessageStruct(const SampleMessageStruct& message);
    void OnSow();

    SampleObjectListener _objectListener;
    Shared<SampleFieldListener> _fieldListener = MakeShared<SampleFieldListener>();
};

}  // namespace Tavo::Sample
