#pragma once

#include "engine/base/value/Value.h"

namespace Tavo::Events {

/// On a described method, has an EventListener register it with the bus.
class EventAttributeBase : public Attribute {};

/// Listens to one event, or to several: `ListenAttribute{GameEvent::Win, GameEvent::Lose}`.
class ListenAttribute : public EventAttributeBase {
public:
    List<Value> Types;
    int Priority = 0;
    bool Interrupt = false;

    explicit ListenAttribute(Value event, int priority = 0, bool interrupt = false)
        : Types{std::move(event)}, Priority(priority), Interrupt(interrupt) {}

    template <class TSecond>
    requires(!std::is_integral_v<TSecond>) ListenAttribute(Value first, const TSecond& second, const auto&... others)
        : Types{std::move(first), Value(second), Value(others)...} {}
};

/// Listens to every named value of an enumeration.
class ListenTypeAttribute : public EventAttributeBase {
public:
    const Engine::Type* Type;
    int Priority;
    bool Interrupt;

    explicit ListenTypeAttribute(const Engine::Type& type, int priority = 0, bool interrupt = false)
        : Type(&type), Priority(priority), Interrupt(interrupt) {}
};

/// Listens to one event as a member of a group.
class ListenGroupAttribute : public EventAttributeBase {
public:
    Value Type;  ///< The event.
    Value Group;
    int Priority;
    bool Interrupt;

    ListenGroupAttribute(Value event, Value group, int priority = 0, bool interrupt = false)
        : Type(std::move(event)), Group(std::move(group)), Priority(priority), Interrupt(interrupt) {}
};

/// Marks an enumeration as a set of events, for its readers; the bus takes any enumeration.
class EventEnumAttribute : public Attribute {};

}  // namespace Tavo::Events
