/*
 * Writes a value to a field or property through reflection, choosing the instance and the stored
 * value first.
 */
#include "framework/extension/reflection/MemberInfoExtension.h"

#include "framework/extension/reflection/InvocationError.h"

namespace Tavo::Extension::MemberInfoExtension {

void SetValue(const MemberInfo* member, const Value& obj, const Value& value) {
    // The cast gives null both for a null member and for one that holds no data, such as a method.
    const auto* data = dynamic_cast<const DataMember*>(member);
    if (!data || !data->CanWrite()) return;
    const ValueRef instance = data->IsStatic() ? ValueRef() : ValueRef::Into(obj);
    // Null stands for the default of a type that has no null.
    const Value stored = value.IsNull() ? Value::Of(data->GetType()) : value;
    // Only a property runs a setter, so only its errors are wrapped in an InvocationError.
    if (data->Kind() == MemberKind::Field)
        data->Set(instance, stored);
    else
        InvocationError::Guard(*data, [&] { data->Set(instance, stored); });
}

}  // namespace Tavo::Extension::MemberInfoExtension
