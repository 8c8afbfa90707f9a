#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/containers/List.h"
#include "engine/base/object/Shared.h"

namespace Tavo::inline Engine {

/// A plain object that a `Describe` attaches to a class or a member. It lives for the whole run.
class Attribute : public Object {};

/// The member is a run-time value: it is not authored, not copied from a template and not saved.
class NonSerializedAttribute : public Attribute {};

/// The member is not part of its class's public face, so JSON and copying by public members pass it over.
class NonPublicAttribute : public Attribute {};

/// Names a method's parameters, for callers that go by name.
class ParameterNamesAttribute : public Attribute {
public:
    ParameterNamesAttribute(std::initializer_list<const char*> names) : Names(names.begin(), names.end()) {}
    List<std::string> Names;
};

/// The attributes declared on one class or member, in order.
class AttributeHolder {
public:
    const std::vector<Shared<Attribute>>& Attributes() const { return _attributes; }

    /// The first that is a T, or null.
    template <class T>
    T* FindAttribute() const {
        for (const auto& attribute : _attributes)
            if (auto* match = dynamic_cast<T*>(attribute.Get())) return match;
        return nullptr;
    }

    template <class T>
    List<T*> FindAttributes() const {
        List<T*> matches;
        for (const auto& attribute : _attributes)
            if (auto* match = dynamic_cast<T*>(attribute.Get())) matches.Add(match);
        return matches;
    }

    template <class T>
    bool HasAttribute() const {
        return FindAttribute<T>() != nullptr;
    }

private:
    friend class TypeBuilderBase;
    std::vector<Shared<Attribute>> _attributes;
};

}  // namespace Tavo::inline Engine
