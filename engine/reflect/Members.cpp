/*
 * Reaches members of an instance whose type is known only at run time. Get and Set of a field both
 * go through In, which turns the instance into the field's address, while Invoke checks the
 * argument count before it passes control to the virtual Call.
 */
#include "engine/reflect/Members.h"

#include <fmt/format.h>

#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

ValueRef FieldInfo::In(ValueRef instance) const {
    // The offset counts from the part that declares the field, so Self first moves from a derived
    // object to that part.
    return {GetType(), IsStatic() ? _staticAddress : static_cast<std::byte*>(Self(instance)) + _offset};
}

Value FieldInfo::Get(ValueRef instance) const { return In(instance).Get(); }

void FieldInfo::Set(ValueRef instance, const Value& value) const { In(instance).Set(value); }

void PropertyInfo::ThrowMissingAccessor() const {
    throw InvalidOperationError(
        fmt::format("{}.{} cannot be {}.", DeclaringType().Name(), Name(), CanRead() ? "written" : "read"));
}

bool ParameterInfo::IsArguments() const { return GetType() == TypeOf<List<Value>>(); }

MethodInfo::MethodInfo(TypeGetter result, bool isStatic, std::initializer_list<TypeGetter> parameters)
    : MemberInfo(result, isStatic) {
    for (const TypeGetter type : parameters) _parameters.push_back({type});
}

Value MethodInfo::Invoke(ValueRef instance, Arguments arguments) const {
    // Call receives a bare pointer without a length and relies on this check.
    if (arguments.size() != _parameters.size()) {
        throw ArgumentError(fmt::format("{}.{} takes {} arguments, not {}.", DeclaringType().Name(), Name(),
                                        _parameters.size(), arguments.size()));
    }
    return Call(Self(instance), arguments.data());
}

}  // namespace Tavo::inline Engine
