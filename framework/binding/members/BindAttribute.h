#pragma once

#include <string>

#include "engine/reflect/Attribute.h"
#include "framework/binding/core/DataContainer.h"

namespace Tavo::DataBinding {

/// Declares in a `Describe` that a field or property is bound, where and which way. `BindMap` collects them.
class BindAttribute : public Attribute {
public:
    std::string Container{DataContainer::Default};
    std::string Key;
    DataDirection Direction = DataDirection::Target;

    BindAttribute(std::string dataKey, DataDirection direction) : Key(std::move(dataKey)), Direction(direction) {}
    BindAttribute(std::string containerKey, std::string dataKey, DataDirection direction)
        : Container(std::move(containerKey)), Key(std::move(dataKey)), Direction(direction) {}
};

/// The member itself is bound, by a member binder.
class BindValueAttribute : public BindAttribute {
public:
    using BindAttribute::BindAttribute;
};

/// The member holds an object whose members are all bound, by a type binder.
class BindTypeAttribute : public BindAttribute {
public:
    using BindAttribute::BindAttribute;
};

namespace Detail {

/// An attribute of a fixed direction.
template <class TBase, DataDirection TDirection>
class DirectedBindAttribute : public TBase {
public:
    explicit DirectedBindAttribute(std::string dataKey) : TBase(std::move(dataKey), TDirection) {}
    DirectedBindAttribute(std::string containerKey, std::string dataKey)
        : TBase(std::move(containerKey), std::move(dataKey), TDirection) {}
};

}  // namespace Detail

class BindValueSourceAttribute : public Detail::DirectedBindAttribute<BindValueAttribute, DataDirection::Source> {
public:
    using DirectedBindAttribute::DirectedBindAttribute;
};
class BindValueTargetAttribute : public Detail::DirectedBindAttribute<BindValueAttribute, DataDirection::Target> {
public:
    using DirectedBindAttribute::DirectedBindAttribute;
};
class BindValueBothAttribute : public Detail::DirectedBindAttribute<BindValueAttribute, DataDirection::Both> {
public:
    using DirectedBindAttribute::DirectedBindAttribute;
};
class BindTypeSourceAttribute : public Detail::DirectedBindAttribute<BindTypeAttribute, DataDirection::Source> {
public:
    using DirectedBindAttribute::DirectedBindAttribute;
};
class BindTypeTargetAttribute : public Detail::DirectedBindAttribute<BindTypeAttribute, DataDirection::Target> {
public:
    using DirectedBindAttribute::DirectedBindAttribute;
};
class BindTypeBothAttribute : public Detail::DirectedBindAttribute<BindTypeAttribute, DataDirection::Both> {
public:
    using DirectedBindAttribute::DirectedBindAttribute;
};

}  // namespace Tavo::DataBinding
