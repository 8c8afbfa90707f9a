#pragma once

#include <string>

#include "engine/base/value/Value.h"

namespace Tavo::Extension {

/// Marks a static method that takes its receiver first.
class ExtensionMethodAttribute : public Attribute {};

enum class MethodAccess { Private, Public, Protected, Internal, ProtectedInternal };
enum class MethodDispatch { Direct, Virtual, Abstract };

/// Tells GetSignature what the compiler does not reveal. Without it a method reads as public or private, and direct.
class MethodModifiersAttribute : public Attribute {
public:
    MethodModifiersAttribute(MethodAccess access, MethodDispatch dispatch) : Access(access), Dispatch(dispatch) {}

    MethodAccess Access;
    MethodDispatch Dispatch;
};

namespace MethodInfoExtension {

/// Calls the method on `target` or, if it is static, with `target` as its first argument.
void Execute(const MethodInfo& method, const Value& target, const List<Value>& param = {});

bool IsExtensionMethod(const MethodInfo& method);

/// What its MethodModifiersAttribute says; without one, public or private.
MethodAccess GetAccess(const MethodInfo& method);

/// "public static Int32 Add(Int32 a,Int32 b)"; empty for null.
std::string GetSignature(const MethodInfo* method);

}  // namespace MethodInfoExtension
}  // namespace Tavo::Extension
