/*
 * Makes type binders and member binders and binds them before handing them back. The overloads
 * narrow down to two functions: the type binder's Bind with a container, and the member Bind that
 * takes both a property and a field. On the way there, an overload without a container fills in
 * the default one, a named shortcut fills in the direction, and a member name is turned into
 * accessors through TypeCaches.
 */
#include "framework/binding/Corvel.h"

#include "framework/binding/members/TypeCaches.h"

namespace Tavo::DataBinding::Corvel {
namespace {

// Returns a new string for each call, because the overloads take the container by value and move
// it onwards.
std::string DefaultContainer() { return std::string(DataContainer::Default); }

}  // namespace

Shared<RuntimeTypeBinder> Bind(std::string container, std::string key, DataDirection direction, Ref<Object> target) {
    // Every type binder of this namespace is made here. The constructor receives all the settings,
    // so they are in place when Bind runs on the next line.
    auto binder = MakeShared<RuntimeTypeBinder>(std::move(container), std::move(key), direction, target);
    binder->Bind();
    return binder;
}
Shared<RuntimeTypeBinder> Bind(std::string key, DataDirection direction, Ref<Object> target) {
    return Bind(DefaultContainer(), std::move(key), direction, target);
}
Shared<RuntimeTypeBinder> BindSource(std::string container, std::string key, Ref<Object> target) {
    return Bind(std::move(container), std::move(key), DataDirection::Source, target);
}
// Two steps lead from here to the binder. With the key "Hp", this calls BindSource("Default",
// "Hp", target), which calls Bind("Default", "Hp", DataDirection::Source, target).
Shared<RuntimeTypeBinder> BindSource(std::string key, Ref<Object> target) {
    return BindSource(DefaultContainer(), std::move(key), target);
}
Shared<RuntimeTypeBinder> BindTarget(std::string container, std::string key, Ref<Object> target) {
    return Bind(std::move(container), std::move(key), DataDirection::Target, target);
}
Shared<RuntimeTypeBinder> BindTarget(std::string key, Ref<Object> target) {
    return BindTarget(DefaultContainer(), std::move(key), target);
}

Shared<RuntimePropertyBinder> Bind(std::string container, std::string key, DataDirection direction, Ref<Object> target,
                                   const std::string& propertyName) {
    // Without a target there is no class to search, so the lookup is skipped and the pair keeps
    // its default value. The binder is made and bound all the same.
    TypeCaches::PropertyAndField members;
    if (target) members = TypeCaches::GetTypePropertyOrFieldByName(target->GetType(), propertyName);
    // Both halves of the result are passed on, so the choice between property and field is left to
    // the binder.
    return Bind(std::move(container), std::move(key), direction, target, members.first, members.second);
}
Shared<RuntimePropertyBinder> Bind(std::string key, DataDirection direction, Ref<Object> target,
                                   const std::string& propertyName) {
    return Bind(DefaultContainer(), std::move(key), direction, target, propertyName);
}
Shared<RuntimePropertyBinder> BindSource(std::string container, std::string key, Ref<Object> target,
                                         const std::string& propertyName) {
    return Bind(std::move(container), std::move(key), DataDirection::Source, target, propertyName);
}
// The name stays a reference through the whole chain, as it is needed only for the lookup and is
// not handed to the binder.
Shared<RuntimePropertyBinder> BindSource(std::string key, Ref<Object> target, const std::string& propertyName) {
    return BindSource(DefaultContainer(), std::move(key), target, propertyName);
}
Shared<RuntimePropertyBinder> BindTarget(std::string container, std::string key, Ref<Object> target,
                                         const std::string& propertyName) {
    return Bind(std::move(container), std::move(key), DataDirection::Target, target, propertyName);
}
Shared<RuntimePropertyBinder> BindTarget(std::string key, Ref<Object> target, const std::string& propertyName) {
    return BindTarget(DefaultContainer(), std::move(key), target, propertyName);
}
Shared<RuntimePropertyBinder> BindBoth(std::string container, std::string key, Ref<Object> target,
                                       const std::string& propertyName) {
    return Bind(std::move(container), std::move(key), DataDirection::Both, target, propertyName);
}
Shared<RuntimePropertyBinder> BindBoth(std::string key, Ref<Object> target, const std::string& propertyName) {
    return BindBoth(DefaultContainer(), std::move(key), target, propertyName);
}

// Every member binder ends up here, whether it was asked for by name or by accessor. The shortcuts
// by accessor pass one pointer and null for the other.
Shared<RuntimePropertyBinder> Bind(std::string container, std::string key, DataDirection direction, Ref<Object> target,
                                   const PropertyInfo* property, const FieldInfo* field) {
    auto binder =
        MakeShared<RuntimePropertyBinder>(std::move(container), std::move(key), direction, target, property, field);
    binder->Bind();
    return binder;
}
Shared<RuntimePropertyBinder> Bind(std::string key, DataDirection direction, Ref<Object> target,
                                   const PropertyInfo* property, const FieldInfo* field) {
    return Bind(DefaultContainer(), std::move(key), direction, target, property, field);
}

// One shortcut for each direction and kind of accessor.
#define TAVO_BIND_MEMBER_SHORTCUTS(Name, Direction)                                                         \
    Shared<RuntimePropertyBinder> Name(std::string container, std::string key, Ref<Object> target,          \
                                       const PropertyInfo* property) {                                      \
        return Bind(std::move(container), std::move(key), Direction, target, property, nullptr);            \
    }                                                                                                       \
    Shared<RuntimePropertyBinder> Name(std::string key, Ref<Object> target, const PropertyInfo* property) { \
        return Name(DefaultContainer(), std::move(key), target, property);                                  \
    }                                                                                                       \
    Shared<RuntimePropertyBinder> Name(std::string container, std::string key, Ref<Object> target,          \
                                       const FieldInfo* field) {                                            \
        return Bind(std::move(container), std::move(key), Direction, target, nullptr, field);               \
    }                                                                                                       \
    Shared<RuntimePropertyBinder> Name(std::string key, Ref<Object> target, const FieldInfo* field) {       \
        return Name(DefaultContainer(), std::move(key), target, field);                                     \
    }

// Each line defines four functions: by property and by field, each with and without a container.
// That makes twelve, and their signatures have to match the declarations in the header. The lines
// take no semicolon, since they expand to whole function bodies.
TAVO_BIND_MEMBER_SHORTCUTS(BindSource, DataDirection::Source)
TAVO_BIND_MEMBER_SHORTCUTS(BindTarget, DataDirection::Target)
TAVO_BIND_MEMBER_SHORTCUTS(BindBoth, DataDirection::Both)

#undef TAVO_BIND_MEMBER_SHORTCUTS

}  // namespace Tavo::DataBinding::Corvel
