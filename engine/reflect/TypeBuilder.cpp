/*
 * Fills in the Type that a builder refers to: its names, base link, interfaces, attributes and
 * members. Fields and the members built by the header's templates all pass through AddMember,
 * which takes ownership and gives a member its name, declaring type and attributes.
 */
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

void TypeBuilderBase::SetEnumerators(std::string_view names, std::span<const std::int64_t> numbers) {
    for (const std::int64_t number : numbers) {
        // Names and numbers pair by position, so the text needs at least one name per number. From
        // "A, B" the first pass takes "A" and leaves ", B", whose separators the next pass skips.
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        _type._enumerators.push_back({std::string(name), number});
        names.remove_prefix(name.size());
    }
}

void TypeBuilderBase::SetName(std::string_view name) {
    // The old short name's length marks the tail to replace, so this must run before _name
    // changes: "N::Old" with "Old" keeps 6 - 3 = 3 characters, "N::".
    _type._fullName.replace(_type._fullName.size() - _type._name.size(), std::string::npos, name);
    _type._name = name;
}

void TypeBuilderBase::SetBase(const Type& base, void* (*toBase)(void*)) {
    _type._base = &base;
    _type._toBase = toBase;
}

void TypeBuilderBase::AddInterface(TypeGetter interface) { _type._interfaces.push_back(interface); }

void TypeBuilderBase::AddAttribute(Shared<Attribute> attribute) { _type._attributes.push_back(std::move(attribute)); }

void TypeBuilderBase::AddField(std::string_view name, TypeGetter type, std::ptrdiff_t offset, Attributes attributes) {
    AddMember(name, new FieldInfo(type, offset), attributes);
}

void TypeBuilderBase::AddMember(std::string_view name, MemberInfo* member, Attributes attributes) {
    _type._ownMembers.emplace_back(member);
    member->_name = name;
    member->_declaringType = &_type;
    member->_attributes = attributes;

    auto* method = dynamic_cast<MethodInfo*>(member);
    const auto* names = member->FindAttribute<ParameterNamesAttribute>();
    if (!method || !names) return;
    // Parameters beyond the attribute's last name are left as they were.
    for (int i = 0; i < names->Names.Count(); ++i) method->_parameters.at(i).Name = names->Names[i];
}

}  // namespace Tavo::inline Engine
