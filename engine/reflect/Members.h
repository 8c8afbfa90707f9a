#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/ValueRef.h"

namespace Tavo::inline Engine {

enum class MemberKind { Field, Property, Method };

/// A member that a class listed in its `Describe`. It lives for the whole run, so pointers to it may be kept.
class MemberInfo : public AttributeHolder {
public:
    virtual ~MemberInfo() = default;

    virtual MemberKind Kind() const = 0;
    const std::string& Name() const { return _name; }
    const Type& DeclaringType() const { return *_declaringType; }
    /// The type of a field or a property, or of a method's result.
    const Type& GetType() const { return _type(); }
    bool IsPublic() const { return !HasAttribute<NonPublicAttribute>(); }
    bool IsStatic() const { return _isStatic; }

protected:
    MemberInfo(TypeGetter type, bool isStatic) : _type(type), _isStatic(isStatic) {}

    /// The part of `instance` that declares this member; null for a static one.
    void* Self(ValueRef instance) const { return _isStatic ? nullptr : instance.AddressAs(*_declaringType); }

private:
    friend class TypeBuilderBase;
    std::string _name;
    const Type* _declaringType = nullptr;
    TypeGetter _type;
    bool _isStatic;
};

/// A field or a property.
class DataMember : public MemberInfo {
public:
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
    /// Whether it is authored in assets and copied from templates.
    virtual bool IsStored() const = 0;

    virtual Value Get(ValueRef instance) const = 0;
    /// Unboxes as `Value::As` does, so a value of the wrong type throws.
    virtual void Set(ValueRef instance, const Value& value) const = 0;

protected:
    using MemberInfo::MemberInfo;
};

class FieldInfo final : public DataMember {
public:
    FieldInfo(TypeGetter type, std::ptrdiff_t offset) : DataMember(type, false), _offset(offset) {}
    FieldInfo(TypeGetter type, void* staticAddress) : DataMember(type, true), _staticAddress(staticAddress) {}

    MemberKind Kind() const override { return MemberKind::Field; }
    bool IsStored() const override { return !IsStatic() && !HasAttribute<NonSerializedAttribute>(); }
    Value Get(ValueRef instance) const override;
    void Set(ValueRef instance, const Value& value) const override;

    /// The field itself, in place.
    ValueRef In(ValueRef instance) const;

private:
    std::ptrdiff_t _offset = 0;
    void* _staticAddress = nullptr;
};

/// A getter and a setter under one name; either may be missing, and using the missing one throws.
class PropertyInfo : public DataMember {
public:
    MemberKind Kind() const override { return MemberKind::Property; }
    bool IsStored() const override { return _isStored; }

protected:
    PropertyInfo(TypeGetter type, bool isStored) : DataMember(type, false), _isStored(isStored) {}
    [[noreturn]] void ThrowMissingAccessor() const;

private:
    bool _isStored;
};

struct ParameterInfo {
    /// A parameter of the type `Arguments` is listed as a `List<Value>`.
    TypeGetter GetType;
    /// Empty unless the method carries a ParameterNamesAttribute.
    std::string Name = {};

    /// Whether it takes a whole argument list.
    bool IsArguments() const;
};

class MethodInfo : public MemberInfo {
public:
    MemberKind Kind() const override { return MemberKind::Method; }
    std::span<const ParameterInfo> Parameters() const { return _parameters; }

    /// Takes exactly one argument for each parameter; a null one gives the parameter its default value. A wrong count
    /// or type throws, as does whatever the method throws.
    Value Invoke(ValueRef instance, std::span<const Value> arguments = {}) const;

    // Invoke in two halves, for callers that call one instance often. `Call` does not count its arguments.
    using MemberInfo::Self;
    virtual Value Call(void* self, const Value* arguments) const = 0;

protected:
    MethodInfo(TypeGetter result, bool isStatic, std::initializer_list<TypeGetter> parameters);

private:
    friend class TypeBuilderBase;
    std::vector<ParameterInfo> _parameters;
};

}  // namespace Tavo::inline Engine
