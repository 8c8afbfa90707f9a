/*
 * Offers one set of names over three kinds of binder: a value binder calls a getter and a setter,
 * a type binder covers the members of an object, and a member binder reaches one property or
 * field. The argument types pick the kind, and BindSource, BindTarget and BindBoth fix the
 * direction that Bind takes as an argument. The value binders are templates and so are written out
 * here, while the other two kinds are only declared. Overloads call one another until container,
 * key and direction are all known, and there the binder is made and bound.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/binding/converters/DataConverter.h"
#include "framework/binding/core/RuntimeValueBinder.h"
#include "framework/binding/members/BindMap.h"
#include "framework/binding/members/RuntimePropertyBinder.h"
#include "framework/binding/members/RuntimeTypeBinder.h"

/// Makes binders and binds them at once. Each returns what it made, to be unbound later with `UnBind`; those without
/// a container use "Default".
namespace Tavo::DataBinding::Corvel {

/// The menu group of the component binders in authoring tools.
inline constexpr std::string_view AddComponentMenuPath = "Corvel";

// These four forward to the static functions of BindMap and DataConverter and keep no state of
// their own, so calls made here and there can be mixed.
inline void RegisterMap(Object& object) { BindMap::RegisterMap(object); }
inline void DeRegisterMap(const Object& object) { BindMap::DeRegisterMap(object); }
inline void RegisterConverter(const Type& sourceType, const Type& targetType, Shared<DataConverter> converter) {
    DataConverter::RegisterConverter(sourceType, targetType, std::move(converter));
}
// The result is a plain reference and gives the caller no share in the converter's lifetime.
inline DataConverter& GetConverter(const Type& sourceType, const Type& targetType) {
    return DataConverter::GetConverter(sourceType, targetType);
}

// Value binders over a getter and a setter.

template <class T>
Shared<RuntimeValueBinder<T>> Bind(std::string container, std::string key, DataDirection direction,
                                   Delegate<T()> getter, Delegate<void(T)> setter) {
    // Every value binder of this header is made here. Its settings go in through the constructor,
    // so they are in place before Bind is called on it.
    auto binder = MakeShared<RuntimeValueBinder<T>>(std::move(container), std::move(key), direction, std::move(getter),
                                                    std::move(setter));
    binder->Bind();
    return binder;
}
// Callers that pass a lambda or a braced list have to write T out, as in Bind<int>(...), because
// the compiler does not deduce T through a conversion to Delegate.
template <class T>
Shared<RuntimeValueBinder<T>> Bind(std::string key, DataDirection direction, Delegate<T()> getter,
                                   Delegate<void(T)> setter) {
    return Bind<T>(std::string(DataContainer::Default), std::move(key), direction, std::move(getter),
                   std::move(setter));
}
template <class T>
Shared<RuntimeValueBinder<T>> BindSource(std::string container, std::string key, Delegate<T()> getter) {
    // A source gives its value to the key and takes none back, so the setter is left empty. T has
    // to be named here, since it cannot be deduced from nullptr.
    return Bind<T>(std::move(container), std::move(key), DataDirection::Source, std::move(getter), nullptr);
}
template <class T>
Shared<RuntimeValueBinder<T>> BindSource(std::string key, Delegate<T()> getter) {
    return BindSource<T>(std::string(DataContainer::Default), std::move(key), std::move(getter));
}
template <class T>
Shared<RuntimeValueBinder<T>> BindTarget(std::string container, std::string key, Delegate<void(T)> setter) {
    // The mirror case: a target is written from its key, so it has no getter.
    return Bind<T>(std::move(container), std::move(key), DataDirection::Target, nullptr, std::move(setter));
}
template <class T>
Shared<RuntimeValueBinder<T>> BindTarget(std::string key, Delegate<void(T)> setter) {
    return BindTarget<T>(std::string(DataContainer::Default), std::move(key), std::move(setter));
}
template <class T>
Shared<RuntimeValueBinder<T>> BindBoth(std::string container, std::string key, Delegate<T()> getter,
                                       Delegate<void(T)> setter) {
    // One binder serves both ways, so there is one object to unbind. The form below that returns a
    // pair makes two.
    return Bind<T>(std::move(container), std::move(key), DataDirection::Both, std::move(getter), std::move(setter));
}
template <class T>
Shared<RuntimeValueBinder<T>> BindBoth(std::string key, Delegate<T()> getter, Delegate<void(T)> setter) {
    return BindBoth<T>(std::string(DataContainer::Default), std::move(key), std::move(getter), std::move(setter));
}

/// A source with the getter and a destination with the setter under one key, bound in that order.
template <class T>
std::pair<Shared<RuntimeValueBinder<T>>, Shared<RuntimeValueBinder<T>>> Bind(std::string container, std::string key,
                                                                             Delegate<T()> sourceGetter,
                                                                             Delegate<void(T)> targetSetter) {
    // Container and key are copied here because the next line needs them again; moving them
    // already would leave the target with unspecified strings.
    auto source = BindSource<T>(container, key, std::move(sourceGetter));
    // The source is bound by now, so it stands under the key before the target joins it. Each of
    // the two has to be unbound on its own.
    return {std::move(source), BindTarget<T>(std::move(container), std::move(key), std::move(targetSetter))};
}
template <class T>
std::pair<Shared<RuntimeValueBinder<T>>, Shared<RuntimeValueBinder<T>>> Bind(std::string key,
                                                                             Delegate<T()> sourceGetter,
                                                                             Delegate<void(T)> targetSetter) {
    // Four arguments also fit the count of the overload with key and direction. The second one
    // decides: a string here, a DataDirection there. Writing <T> also keeps the type and member
    // binders out of the choice.
    return Bind<T>(std::string(DataContainer::Default), std::move(key), std::move(sourceGetter),
                   std::move(targetSetter));
}

// Type binders, over every member of an object.

Shared<RuntimeTypeBinder> Bind(std::string container, std::string key, DataDirection direction, Ref<Object> target);
// Whole objects have no BindBoth; pass DataDirection::Both to Bind for that.
Shared<RuntimeTypeBinder> Bind(std::string key, DataDirection direction, Ref<Object> target);
Shared<RuntimeTypeBinder> BindSource(std::string container, std::string key, Ref<Object> target);
Shared<RuntimeTypeBinder> BindSource(std::string key, Ref<Object> target);
Shared<RuntimeTypeBinder> BindTarget(std::string container, std::string key, Ref<Object> target);
Shared<RuntimeTypeBinder> BindTarget(std::string key, Ref<Object> target);

// Member binders, by name: the name is looked up as a property and as a field of the target's class.

Shared<RuntimePropertyBinder> Bind(std::string container, std::string key, DataDirection direction, Ref<Object> target,
                                   const std::string& propertyName);
// The lookup is made once, during this call, on the class the target has then. A null target skips
// it, and the binder is still made.
Shared<RuntimePropertyBinder> Bind(std::string key, DataDirection direction, Ref<Object> target,
                                   const std::string& propertyName);
Shared<RuntimePropertyBinder> BindSource(std::string container, std::string key, Ref<Object> target,
                                         const std::string& propertyName);
// This takes three arguments, like the type binder's BindSource with a container. The second tells
// them apart: the target here, the key there.
Shared<RuntimePropertyBinder> BindSource(std::string key, Ref<Object> target, const std::string& propertyName);
Shared<RuntimePropertyBinder> BindTarget(std::string container, std::string key, Ref<Object> target,
                                         const std::string& propertyName);
Shared<RuntimePropertyBinder> BindTarget(std::string key, Ref<Object> target, const std::string& propertyName);
Shared<RuntimePropertyBinder> BindBoth(std::string container, std::string key, Ref<Object> target,
                                       const std::string& propertyName);
Shared<RuntimePropertyBinder> BindBoth(std::string key, Ref<Object> target, const std::string& propertyName);

// Member binders, by accessor.

Shared<RuntimePropertyBinder> Bind(std::string container, std::string key, DataDirection direction, Ref<Object> target,
                                   const PropertyInfo* property, const FieldInfo* field);
// Either accessor may be null, as the shortcuts below show by filling in only one of them.
Shared<RuntimePropertyBinder> Bind(std::string key, DataDirection direction, Ref<Object> target,
                                   const PropertyInfo* property, const FieldInfo* field);
// In these shortcuts the pointer's type selects property or field. A bare nullptr fits both
// equally well and does not compile, so a null accessor needs a typed pointer.
Shared<RuntimePropertyBinder> BindSource(std::string container, std::string key, Ref<Object> target,
                                         const PropertyInfo* property);
Shared<RuntimePropertyBinder> BindSource(std::string key, Ref<Object> target, const PropertyInfo* property);
Shared<RuntimePropertyBinder> BindSource(std::string container, std::string key, Ref<Object> target,
                                         const FieldInfo* field);
Shared<RuntimePropertyBinder> BindSource(std::string key, Ref<Object> target, const FieldInfo* field);
Shared<RuntimePropertyBinder> BindTarget(std::string container, std::string key, Ref<Object> target,
                                         const PropertyInfo* property);
Shared<RuntimePropertyBinder> BindTarget(std::string key, Ref<Object> target, const PropertyInfo* property);
Shared<RuntimePropertyBinder> BindTarget(std::string container, std::string key, Ref<Object> target,
                                         const FieldInfo* field);
Shared<RuntimePropertyBinder> BindTarget(std::string key, Ref<Object> target, const FieldInfo* field);
// The same accessor serves both ways here, so the member is read for the key and written from it
// through one binder.
Shared<RuntimePropertyBinder> BindBoth(std::string container, std::string key, Ref<Object> target,
                                       const PropertyInfo* property);
Shared<RuntimePropertyBinder> BindBoth(std::string key, Ref<Object> target, const PropertyInfo* property);
Shared<RuntimePropertyBinder> BindBoth(std::string container, std::string key, Ref<Object> target,
                                       const FieldInfo* field);
Shared<RuntimePropertyBinder> BindBoth(std::string key, Ref<Object> target, const FieldInfo* field);

}  // namespace Tavo::DataBinding::Corvel
