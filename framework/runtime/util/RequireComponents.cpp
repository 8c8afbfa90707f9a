#include "framework/runtime/util/RequireComponents.h"

namespace Tavo::Util {
namespace {

template <class TAttribute>
const List<const Type*>& RequiredBy(const Type& type) {
    for (const Type* declaring = &type; declaring; declaring = declaring->Base())
        if (const auto* attribute = declaring->FindAttribute<TAttribute>()) return attribute->Types;
    throw ArgumentError(type.Name() + " does not carry " + TypeOf<TAttribute>().Name() + ".");
}

}  // namespace

bool RequireComponents::Check(const Type& type, Ref<SceneObject> target) {
    return std::ranges::all_of(RequiredBy<RequireComponents>(type),
                               [&](const Type* required) { return target->GetComponent(*required) != nullptr; });
}

Ref<Component> RequireOneOfComponents::Find(const Type& type, Ref<SceneObject> target) {
    for (const Type* required : RequiredBy<RequireOneOfComponents>(type))
        if (const auto component = target->GetComponent(*required)) return component;
    return nullptr;
}

}  // namespace Tavo::Util
