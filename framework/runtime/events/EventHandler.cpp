#include "framework/runtime/events/EventHandler.h"

#include <array>

#include "framework/runtime/events/SirrelCallback.h"

namespace Tavo::Events {
namespace {

bool TakesEvent(const ParameterInfo& parameter, const Type* eventType) {
    const Type& type = parameter.GetType();
    return (type.IsHandle() ? type.ElementType() : &type) == eventType ||
           parameter.Name == std::string_view("eventType");
}

}  // namespace

std::span<const ParameterInfo> EventHandler::Parameters() const {
    return Method ? Method->Parameters() : std::span<const ParameterInfo>();
}

bool EventHandler::Invoke(const Value& event, Arguments args) const {
    bool wasCalled = false;
    try {
        wasCalled = Call(event, args);
    } catch (const std::exception& error) {
        SirrelCallback::OnError(*this, event, args, error);
    }
    if (SirrelCallback::OnDispatched) SirrelCallback::OnDispatched(*this, event, args);
    return wasCalled;
}

bool EventHandler::Call(const Value& event, Arguments args) const {
    if (!Action) return InvokeMethod(*this, event, args);
    Action.CallInPlace();
    return true;
}

bool EventHandler::InvokeMethod(const EventHandler& handler, const Value& event, Arguments args) {
    if (!handler.Method) return false;
    const auto call = [&](Arguments fitted) {
        handler.Method->Invoke(handler.Method->IsStatic() ? ValueRef() : ValueRef(*handler.Target), fitted);
        return true;
    };
    const auto parameters = handler.Method->Parameters();
    if (parameters.empty()) return call({});

    const std::size_t lead = TakesEvent(parameters.front(), handler.Type) ? 1 : 0;
    if (parameters.size() == lead + 1 && parameters.back().IsArguments()) {
        const std::array<Value, 2> both{event, BorrowedArguments{args}};
        return call(Arguments(both).last(lead + 1));
    }
    if (parameters.size() == lead) return call({&event, 1});
    if (args.size() == parameters.size() || (!lead && args.size() > parameters.size()))
        return call(args.first(parameters.size()));

    std::array<Value, 8> few;
    std::vector<Value> many(parameters.size() > few.size() ? parameters.size() : 0);
    const std::span<Value> fitted(many.empty() ? few.data() : many.data(), parameters.size());
    if (lead) fitted.front() = event;
    std::copy_n(args.begin(), std::min(args.size(), fitted.size() - lead), fitted.subspan(lead).begin());
    return call(fitted);
}

const Type& EventHandler::GetInternalType(const Value& event) {
    const auto* token = event.TryGet<const Engine::Type*>();
    return token ? **token : event.GetType();
}

Value EventHandler::GetInternalEventType(const Value& event) {
    const Engine::Type& type = event.GetType();
    const TypeKind kind = type.Kind();
    return kind == TypeKind::Enum || kind == TypeKind::Text || kind == TypeKind::TypeToken ? event : Value(type);
}

bool EventHandler::CallsTheSameAs(const EventHandler& other) const {
    return Action ? Action == other.Action : Method && Method == other.Method && Target == other.Target;
}

}  // namespace Tavo::Events
