#include "framework/extension/reflection/MethodInfoExtension.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/text/Strings.h"
#include "framework/extension/reflection/InvocationError.h"

namespace Tavo::Extension::MethodInfoExtension {

void Execute(const MethodInfo& method, const Value& target, const List<Value>& param) {
    List<Value> arguments = param;
    if (method.IsStatic()) arguments.Insert(0, target);
    const ValueRef instance = method.IsStatic() ? ValueRef() : ValueRef::Into(target);
    InvocationError::Guard(method, [&] { method.Invoke(instance, arguments.Span()); });
}

bool IsExtensionMethod(const MethodInfo& method) {
    return method.IsStatic() && method.HasAttribute<ExtensionMethodAttribute>();
}

std::string GetSignature(const MethodInfo* method) {
    if (!method) return {};
    constexpr std::array accessWords{"private ", "public ", "protected ", "internal ", "protected internal "};
    constexpr std::array dispatchWords{"", "virtual ", "abstract "};
    const MethodModifiersAttribute plain(method->IsPublic() ? MethodAccess::Public : MethodAccess::Private,
                                         MethodDispatch::Direct);
    const auto* declared = method->FindAttribute<MethodModifiersAttribute>();
    const MethodModifiersAttribute& modifiers = declared ? *declared : plain;

    List<std::string> parameters;
    for (const ParameterInfo& parameter : method->Parameters())
        parameters.Add(parameter.GetType().Name() + ' ' + parameter.Name);
    return fmt::format("{}{}{}{} {}({})", accessWords.at(static_cast<int>(modifiers.Access)),
                       method->IsStatic() ? "static " : "", dispatchWords.at(static_cast<int>(modifiers.Dispatch)),
                       method->GetType().Name(), method->Name(), Strings::Join(parameters, ","));
}

}  // namespace Tavo::Extension::MethodInfoExtension
