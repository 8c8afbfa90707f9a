#pragma once

#include <string>

#include "engine/scene/Script.h"
#include "framework/binding/members/RuntimePropertyBinder.h"

namespace Tavo::DataBinding {

/// One member of the data type, and the member of an interface object that shows it.
struct TypeBindMap {
    std::string Property;  ///< On the data type.
    Ref<Object> Target;    ///< Usually a component.
    std::string TargetProperty;

    static void Describe(TypeBuilder<TypeBindMap>& type);
};

/// Binds members of interface objects to the members of a data type named in the scene, under the keys that a type
/// binder over an object of that type publishes: type name "." member name "." `Key`. The binders are made at the
/// first enable and kept; enabling binds them without pulling the current values.
class TypeBinder : public Script {
public:
    std::string Container{DataContainer::Default};
    std::string Key;
    DataDirection Direction = DataDirection::Target;
    std::string Assembly;  ///< The assembly's simple name.
    std::string Type;      ///< The data type's full name in that assembly.
    List<TypeBindMap> Map;

    const List<Shared<RuntimePropertyBinder>>& BinderCaches() const { return _binderCaches; }

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<TypeBinder>& type);

private:
    void MakeBinders();

    List<Shared<RuntimePropertyBinder>> _binderCaches;
    bool _isCached = false;
};

}  // namespace Tavo::DataBinding
