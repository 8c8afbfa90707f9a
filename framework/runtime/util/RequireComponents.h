#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavo::Util {

// Attributes that say which components a script class expects beside it. A check reads the attribute of the class or of
// its nearest base that has one, and throws ArgumentError when there is none.

class RequireComponents : public Attribute {
public:
    List<const Type*> Types;

    RequireComponents(std::initializer_list<const Type*> requiredComponents) : Types(requiredComponents) {}

    /// Whether the target has all of them.
    static bool Check(const Type& type, Ref<SceneObject> target);
};

class RequireOneOfComponents : public Attribute {
public:
    List<const Type*> Types;  ///< In order of preference.

    RequireOneOfComponents(std::initializer_list<const Type*> requiredComponents) : Types(requiredComponents) {}

    /// The target's component of the first listed class that it has, or null.
    static Ref<Component> Find(const Type& type, Ref<SceneObject> target);
    static bool Check(const Type& type, Ref<SceneObject> target) { return Find(type, target) != nullptr; }
};

}  // namespace Tavo::Util
