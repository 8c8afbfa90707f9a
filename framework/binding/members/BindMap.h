#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/reflect/Members.h"
#include "framework/binding/members/BindAttribute.h"

namespace Tavo::DataBinding {

/// The bind attributes that one class declares on its members, in the registry's member order. Built once per class.
///
/// Registering an object binds its declared members; the binders made are remembered by the object's identity, so
/// that releasing it unbinds them all, even from its destructor.
class BindMap {
public:
    const Engine::Type* Type = nullptr;
    Dictionary<const PropertyInfo*, BindAttribute*> PropertyInfos;
    Dictionary<const FieldInfo*, BindAttribute*> FieldInfos;

    static Dictionary<const Engine::Type*, std::unique_ptr<BindMap>> MapDic;

    static const BindMap& GetBindMap(const Engine::Type& type);
    static const BindMap& GetBindMap(const Object& object) { return GetBindMap(object.GetType()); }

    /// A member binder for each member marked to be bound as a value, and a type binder over the value of each
    /// member marked to be bound as a type, where that value is an object.
    static void RegisterMap(Object& object);
    /// Unbinds what registering the object bound. Harmless for an object that is not registered.
    static void DeRegisterMap(const Object& object);

private:
    static Dictionary<ObjectId, List<Shared<DataBinder>>> _registered;
};

}  // namespace Tavo::DataBinding
