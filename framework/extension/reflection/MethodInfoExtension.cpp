/*
 * Calls methods through reflection and describes their declarations. Execute fits the target to
 * static and instance methods alike, while GetSignature takes its access word from GetAccess and
 * its dispatch word from the same attribute.
 */
#include "framework/extension/reflection/MethodInfoExtension.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/text/Strings.h"
#include "framework/extension/reflection/InvocationError.h"

namespace Tavo::Extension::MethodInfoExtension {

void Execute(const MethodInfo& method, const Value& target, const List<Value>& param) {
    List<Value> arguments = param;
    // A static method has no instance, so the target becomes the first argument and the rest move
    // up: (a, b) turns into (target, a, b). The insertion works on a copy, which leaves the
    // caller's list unchanged.
    if (method.IsStatic()) arguments.Insert(0, target);
    const ValueRef instance = method.IsStatic() ? ValueRef() : ValueRef::Into(target);
    InvocationError::Guard(method, [&] { method.Invoke(instance, arguments.Span()); });
}

bool IsExtensionMethod(const MethodInfo& method) {
    return method.IsStatic() && method.HasAttribute<ExtensionMethodAttribute>();
}

MethodAccess GetAccess(const MethodInfo& method) {
    if (const auto* declared = method.FindAttribute<MethodModifiersAttribute>()) return declared->Access;
    return method.IsPublic() ? MethodAccess::Public : MethodAccess::Private;
}

std::string GetSignature(const MethodInfo* method) {
    if (!method) return {};
    // Both arrays are indexed by the enumerator's number, so their order must follow MethodAccess
    // and MethodDispatch: Protected is 2 and picks the third word. Each word carries its own
    // trailing space, because the format string puts none between them.
    constexpr std::array accessWords{"private ", "public ", "protected ", "internal ", "protected internal "};
    constexpr std::array dispatchWords{"", "virtual ", "abstract "};
    const auto* declared = method->FindAttribute<MethodModifiersAttribute>();
    const MethodDispatch dispatch = declared ? declared->Dispatch : MethodDispatch::Direct;

    List<std::string> parameters;
    for (const ParameterInfo& parameter : method->Parameters())
        parameters.Add(parameter.GetType().Name() + ' ' + parameter.Name);
    return fmt::format("{}{}{}{} {}({})", accessWords.at(static_cast<int>(GetAccess(*method))),
                       method->IsStatic() ? "static " : "", dispatchWords.at(static_cast<int>(dispatch)),
                       method->GetType().Name(), method->Name(), Strings::Join(parameters, ","));
}

}  // namespace Tavo::Extension::MethodInfoExtension
