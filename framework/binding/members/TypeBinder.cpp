#include "framework/binding/members/TypeBinder.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/binding/members/TypeCaches.h"

namespace Tavo::DataBinding {

void TypeBindMap::Describe(TypeBuilder<TypeBindMap>& type) {
    type.Field("Property", &TypeBindMap::Property)
        .Field("Target", &TypeBindMap::Target)
        .Field("TargetProperty", &TypeBindMap::TargetProperty);
}

void TypeBinder::OnEnabled() {
    if (!_isCached) MakeBinders();
    for (const Shared<RuntimePropertyBinder>& binder : _binderCaches) binder->Bind();
}

void TypeBinder::OnDisabled() {
    for (const Shared<RuntimePropertyBinder>& binder : _binderCaches) binder->UnBind();
}

void TypeBinder::MakeBinders() {
    _isCached = true;
    const Engine::Type* dataType = TypeCaches::GetTypeByName(Assembly, Type);
    if (!dataType) return;
    for (const TypeBindMap& entry : Map) {
        // An entry whose target was never set, or is gone, has no type to look its member up in.
        if (!entry.Target) continue;
        const std::string key = dataType->Name() + "." + entry.Property + "." + Key;
        const auto [property, field] =
            TypeCaches::GetTypePropertyOrFieldByName(entry.Target->GetType(), entry.TargetProperty);
        _binderCaches.Add(MakeShared<RuntimePropertyBinder>(Container, key, Direction, entry.Target, property, field));
    }
}

void TypeBinder::Describe(TypeBuilder<TypeBinder>& type) {
    type.Base<Script>()
        .Field("Container", &TypeBinder::Container)
        .Field("Key", &TypeBinder::Key)
        .Field("Direction", &TypeBinder::Direction)
        .Field("Assembly", &TypeBinder::Assembly)
        .Field("Type", &TypeBinder::Type)
        .Field("Map", &TypeBinder::Map);
}

}  // namespace Tavo::DataBinding
