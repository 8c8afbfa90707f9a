#include "framework/binding/members/BindMap.h"

#include "framework/binding/members/RuntimePropertyBinder.h"
#include "framework/binding/members/RuntimeTypeBinder.h"
#include "framework/binding/members/TypeCaches.h"

namespace Tavo::DataBinding {

Dictionary<const Type*, std::unique_ptr<BindMap>> BindMap::MapDic;
Dictionary<ObjectId, List<Shared<DataBinder>>> BindMap::_registered;

namespace {

/// The binder that an attribute asks for, bound; null for a type binding whose member holds no object.
Shared<DataBinder> BindMember(Object& object, const BindAttribute& attribute, const PropertyInfo* property,
                              const FieldInfo* field) {
    if (dynamic_cast<const BindValueAttribute*>(&attribute)) {
        auto binder = MakeShared<RuntimePropertyBinder>(attribute.Container, attribute.Key, attribute.Direction,
                                                        &object, property, field);
        binder->Bind();
        return binder;
    }
    if (!dynamic_cast<const BindTypeAttribute*>(&attribute)) return nullptr;
    const Value value = property ? property->Get(object) : field->Get(object);
    Object* held = value.AsObject();
    if (!held) return nullptr;
    auto binder = MakeShared<RuntimeTypeBinder>(attribute.Container, attribute.Key, attribute.Direction, held);
    binder->Bind();
    return binder;
}

}  // namespace

const BindMap& BindMap::GetBindMap(const Engine::Type& type) {
    if (const auto* found = MapDic.Find(&type)) return **found;
    auto map = std::make_unique<BindMap>();
    map->Type = &type;
    for (const PropertyInfo* property : TypeCaches::GetTypeProperties(type))
        if (auto* attribute = property->FindAttribute<BindAttribute>()) map->PropertyInfos.Add(property, attribute);
    for (const FieldInfo* field : TypeCaches::GetTypeFields(type))
        if (auto* attribute = field->FindAttribute<BindAttribute>()) map->FieldInfos.Add(field, attribute);
    return *MapDic.Add(&type, std::move(map));
}

void BindMap::RegisterMap(Object& object) {
    const BindMap& map = GetBindMap(object);
    List<Shared<DataBinder>> binders;
    for (const auto& [property, attribute] : map.PropertyInfos)
        if (auto binder = BindMember(object, *attribute, property, nullptr)) binders.Add(std::move(binder));
    for (const auto& [field, attribute] : map.FieldInfos)
        if (auto binder = BindMember(object, *attribute, nullptr, field)) binders.Add(std::move(binder));
    _registered.FindOrAdd(object.Identity()).AddRange(binders);
}

void BindMap::DeRegisterMap(const Object& object) {
    const auto* found = _registered.Find(object.Identity());
    if (!found) return;
    const List<Shared<DataBinder>> binders = *found;
    _registered.Remove(object.Identity());
    for (const Shared<DataBinder>& binder : binders) binder->UnBind();
}

}  // namespace Tavo::DataBinding
