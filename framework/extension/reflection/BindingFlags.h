#pragma once

#include <span>

#include "engine/base/value/Value.h"

namespace Tavo::Extension {

/// Which members a lookup sees: those whose binding and whose visibility are both named.
enum class BindingFlags {
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    AllPublic = Instance | Static | Public,
    AllStatic = Static | Public | NonPublic,
    All = AllPublic | NonPublic,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}

inline bool IsBoundBy(const MemberInfo& member, BindingFlags flags) {
    using enum BindingFlags;
    return (flags | (member.IsStatic() ? Static : Instance) | (member.IsPublic() ? Public : NonPublic)) == flags;
}

/// The members that the flags let through and that pass the test, in order.
template <class TMember, class TTest>
List<const TMember*> SelectMembers(std::span<const TMember* const> members, BindingFlags flags, TTest test) {
    List<const TMember*> selected;
    for (const TMember* member : members)
        if (IsBoundBy(*member, flags) && test(*member)) selected.Add(member);
    return selected;
}

template <class TAttribute, class TMember>
List<const TMember*> MembersWithAttribute(std::span<const TMember* const> members, BindingFlags flags) {
    return SelectMembers(members, flags, [](const MemberInfo& member) { return member.HasAttribute<TAttribute>(); });
}

/// The type's own attributes that are a T, and then those of its base classes.
template <class T>
List<T*> AttributesOf(const Type& type, bool includeInherited = true) {
    List<T*> attributes = type.FindAttributes<T>();
    if (includeInherited && type.Base()) attributes.AddRange(AttributesOf<T>(*type.Base()));
    return attributes;
}

}  // namespace Tavo::Extension
