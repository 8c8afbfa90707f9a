/*
 * Carries out a call that was stored as data: the member name is looked up in the description of
 * the target's type, and the method found is called, or the property or field set, with the
 * arguments fitted to it.
 */
#include "engine/scene/events/AuthoredEvent.h"

#include <fmt/format.h>

#include "engine/base/value/Convert.h"

namespace Tavo::inline Engine {
namespace {

Value Fitted(const Value& argument, const Type& type) {
    // Text that names no enumerator falls through to the last line.
    if (type.Kind() == TypeKind::Enum) {
        const Enumerator* named = type.FindEnumerator(argument.ToString());
        if (named) return type.FromInteger(named->Number);
    }
    return type.IsNullable() ? argument : ChangeType(argument, type);
}

}  // namespace

void StoredListener::Invoke(Arguments eventArguments) const {
    if (!Target) return;
    const Type& type = Target->GetType();
    const auto argumentFor = [&](std::size_t index, const Type& wanted) {
        // A stored argument shuts out the event's own: with 7 stored, a method of two parameters
        // gets 7 and an empty value. With none stored, an event of (5, 6) gives a method of three
        // parameters 5, 6 and an empty value.
        if (!Argument.IsNull()) return index == 0 ? Fitted(Argument, wanted) : Value();
        return index < eventArguments.size() ? eventArguments[index] : Value();
    };

    // A method wins over a property or field of the same name.
    if (const MethodInfo* method = type.FindMethod(Method)) {
        std::vector<Value> arguments;
        for (const ParameterInfo& parameter : method->Parameters())
            arguments.push_back(argumentFor(arguments.size(), parameter.GetType()));
        method->Invoke(*Target, arguments);
    } else if (const DataMember* member = type.FindDataMember(Method)) {
        member->Set(*Target, argumentFor(0, member->GetType()));
    } else {
        throw InvalidOperationError(fmt::format("{} describes no member named {}.", type.Name(), Method));
    }
}

void StoredListener::Describe(TypeBuilder<StoredListener>& type) {
    type.Field("Target", &StoredListener::Target)
        .Field("Method", &StoredListener::Method)
        .Field("Argument", &StoredListener::Argument);
}

}  // namespace Tavo::inline Engine
