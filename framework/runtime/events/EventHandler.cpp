#include "framework/runtime/events/EventHandler.h"

#include <array>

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

bool EventHandler::Call(const Value&, Arguments) const {
    if (!Action) return false;
    Action.CallInPlace();
    return true;
}

void EventHandler::PrepareMethodCall() const {
    const auto parameters = Parameters();
    const std::size_t lead = !parameters.empty() && TakesEvent(parameters.front(), Type) ? 1 : 0;
    _call = {Method,
             Target.Get(),
             Method->IsStatic() ? nullptr : Method->Self(*Target),
             parameters.size(),
             lead,
             parameters.size() == lead + 1 && parameters.back().IsArguments()};
}

void EventHandler::CallFitted(const Value& event, Arguments args) const {
    const std::size_t count = _call.Count;
    std::array<Value, 8> few;
    std::vector<Value> many(count > few.size() ? count : 0);
    Value* fitted = many.empty() ? few.data() : many.data();

    if (_call.Lead) fitted[0] = event;
    if (_call.TakesAllArguments)
        fitted[_call.Lead] = BorrowedArguments{args};
    else
        std::copy_n(args.begin(), std::min(args.size(), count - _call.Lead), fitted + _call.Lead);
    Method->Call(_call.Self, fitted);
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
