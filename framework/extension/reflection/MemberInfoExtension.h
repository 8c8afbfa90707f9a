#pragma once

#include "engine/base/value/Value.h"

namespace Tavo::Extension::MemberInfoExtension {

/// Writes a field, or calls a property's setter. Does nothing for a null member, a method or a read-only property.
void SetValue(const MemberInfo* member, const Value& obj, const Value& value);

/// The type of a field or a property, or of a method's result.
inline const Type& GetMemberType(const MemberInfo& member) { return member.GetType(); }

}  // namespace Tavo::Extension::MemberInfoExtension
