#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/base/value/Value.h"

/// Between plain and scrambled values whose types are known only at run time.
namespace Tavo::Security::inline AntiCheatExtension {

/// From each plain type to its scrambled type, and back.
const Dictionary<const Type*, const Type*>& AntiCheatTypeDic();
const Dictionary<const Type*, const Type*>& SourceTypeDic();

bool IsAntiCheatValue(const Type& type);

/// The plain type of a scrambled one, or null.
const Type* SourceType(const Type& type);
inline const Type* SourceType(const Value& value) { return SourceType(value.GetType()); }
/// The scrambled type of a plain one, or null.
const Type* AntiCheatType(const Type& type);
inline const Type* AntiCheatType(const Value& value) { return AntiCheatType(value.GetType()); }

/// For a scrambled type, the default of its plain type, as itself or scrambled. Null for any other type.
Value DefaultSourceValue(const Type& type);
Value DefaultAntiCheatValue(const Type& type);

// Each of these gives `obj` back where it does not apply.
Value TryParseSourceValue(const Value& obj);
Value TryParseAntiCheatValue(const Value& obj);
/// First brings `obj` to the plain type of `targetType`, with ChangeType.
Value TryParseAntiCheatValue(const Value& obj, const Type& targetType);

}  // namespace Tavo::Security::inline AntiCheatExtension
