#include "framework/extension/scene/ComponentExtension.h"

namespace Tavo::Extension::inline ComponentExtension {

void CacheAllComponents(Ref<Component> component) {
    const auto fill = [&](const DataMember& member) {
        if (member.GetType().Kind() != TypeKind::Ref || !member.CanWrite()) return;
        const Type& wanted = *member.GetType().ElementType();
        if (wanted == TypeOf<Component>() || !wanted.IsA(TypeOf<Component>())) return;
        if (const auto found = component->GetComponentInChildren(wanted, true)) member.Set(*component, found);
    };
    for (const FieldInfo* field : component->GetType().Fields()) fill(*field);
    for (const PropertyInfo* property : component->GetType().Properties()) fill(*property);
}

}  // namespace Tavo::Extension::inline ComponentExtension
