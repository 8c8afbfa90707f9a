#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Attribute.h"

namespace Tavo::inline Engine {

class DataMember;
class FieldInfo;
class MemberInfo;
class MethodInfo;
class PropertyInfo;
class Value;

/// The description of T, made and registered on first use. Defined in TypeOf.h, which comes with Value.h.
template <class T>
const Type& TypeOf();

/// Members name their types by this, so that classes may refer to each other.
using TypeGetter = const Type& (*)();

enum class TypeKind {
    Void,
    Bool,
    Char,  ///< One 16-bit unit.
    Integer,
    Float,  ///< Single or double precision.
    Decimal,
    Text,
    Enum,
    Struct,  ///< Any other type that is copied as a value.
    List,
    Dictionary,
    Optional,
    Class,      ///< Derives from Object.
    Interface,  ///< Abstract, and does not derive from Object.
    Ref,
    Shared,
    TypeToken,  ///< `const Type*`
    Any,        ///< `Value`
};

struct Enumerator {
    std::string Name;
    std::int64_t Number;
};

/// What can be done with a type's storage; null where the type cannot do it. Callers want Value and ValueRef.
struct TypeOperations {
    void (*Construct)(void* memory) = nullptr;
    void (*Copy)(void* memory, const void* source) = nullptr;
    void (*Relocate)(void* memory, void* source) = nullptr;
    void (*Destroy)(void* self) = nullptr;
    void (*Assign)(void* self, const Value& value) = nullptr;
    Value (*Box)(const void* self) = nullptr;
    bool (*Equals)(const void* a, const void* b) = nullptr;
    std::size_t (*Hash)(const void* self) = nullptr;
    std::string (*ToString)(const void* self) = nullptr;

    Object* (*New)() = nullptr;
    void* (*FromObject)(Object* object) = nullptr;
    Object* (*ToObject)(void* self) = nullptr;

    int (*Count)(const void* self) = nullptr;
    void (*Clear)(void* self) = nullptr;
    void* (*At)(void* self, int index) = nullptr;
    void* (*Append)(void* self) = nullptr;
    void* (*AddEntry)(void* self, const Value& key) = nullptr;
    void (*ForEachEntry)(void* self, const std::function<void(void* key, void* value)>& visit) = nullptr;
};

/// What the compiler knows of a type before its `Describe` has run.
struct TypeShape {
    const std::type_info* Info = nullptr;
    TypeKind Kind = TypeKind::Struct;
    std::size_t Size = 0;
    bool IsSigned = false;
    bool IsAbstract = false;
    bool IsBoxedInline = false;
    unsigned Traits = 0;
    TypeGetter Element = nullptr;
    TypeGetter Key = nullptr;
    TypeOperations Operations;
};

/// What the registry knows of one C++ type. There is one for each type, for the whole run, and any thread may read it.
class Type : public AttributeHolder {
public:
    explicit Type(const TypeShape& shape);
    Type(const Type&) = delete;
    ~Type();

    /// "Train", "Int32", "List<Single>".
    const std::string& Name() const { return _name; }
    /// "Tavo.Game.Train"
    const std::string& FullName() const { return _fullName; }
    TypeKind Kind() const { return _shape.Kind; }
    const std::type_info& Info() const { return *_shape.Info; }
    std::size_t Size() const { return _shape.Size; }
    bool operator==(const Type& other) const { return this == &other; }

    bool IsAbstract() const { return _shape.IsAbstract; }
    bool IsNumber() const;
    bool IsSigned() const { return _shape.IsSigned; }
    bool IsHandle() const { return Kind() == TypeKind::Ref || Kind() == TypeKind::Shared; }
    /// Whether its default value is the null Value: objects, handles, optionals and Value itself.
    bool IsNullable() const;
    /// True also for a class derived from a list or a dictionary.
    bool IsList() const { return _shape.Operations.At && Kind() != TypeKind::Optional; }
    bool IsDictionary() const { return _shape.Operations.AddEntry != nullptr; }

    /// A list's items, a dictionary's values, an optional's content, a handle's target, an enumeration's integer.
    const Type* ElementType() const { return _shape.Element ? &_shape.Element() : nullptr; }
    const Type* KeyType() const { return _shape.Key ? &_shape.Key() : nullptr; }

    /// The nearest described base class, or null.
    const Type* Base() const { return _base; }
    /// The interfaces that the class itself says it implements.
    std::span<const TypeGetter> Interfaces() const { return _interfaces; }
    /// Whether this is `other`, derives from it, or says that it implements it.
    bool IsA(const Type& other) const;
    /// Whether the object is of this class or interface.
    bool IsInstance(const Object* object) const;

    bool CanCreate() const { return _shape.Operations.New || _shape.Operations.Construct; }
    /// A default value; for a class, a Shared to a new object. Throws when there is no default constructor.
    Value Create() const;
    /// A new object of this class, for an owner other than Shared.
    std::unique_ptr<Object> CreateObject() const;

    /// The class's own members in declaration order, then those that it inherits and does not hide.
    std::span<const FieldInfo* const> Fields() const;
    std::span<const PropertyInfo* const> Properties() const;
    std::span<const MethodInfo* const> Methods() const;
    /// The members that are authored and copied from templates, in declaration order from the first base class on.
    std::span<const DataMember* const> StoredMembers() const;

    const FieldInfo* FindField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    /// The first of that name.
    const MethodInfo* FindMethod(std::string_view name) const;
    /// The field of that name, or else the property.
    const DataMember* FindDataMember(std::string_view name) const;

    /// Empty for an enumeration that has no TAVO_ENUM line.
    std::span<const Enumerator> Enumerators() const { return _enumerators; }
    const Enumerator* FindEnumerator(std::string_view name) const;
    /// For integers and enumerations: the number at `address`. An unsigned one of 2^63 or more reads as negative.
    std::int64_t ReadInteger(const void* address) const;
    /// For integers and enumerations: the value with that number, cut to the type's width.
    Value FromInteger(std::int64_t number) const;

    /// What the class's `TraitsOf<T>()` answered, if it has one: components say by it which steps they override.
    unsigned Traits() const { return _shape.Traits; }

    // Storage, for Value and ValueRef.
    const TypeOperations& Operations() const { return _shape.Operations; }
    bool IsBoxedInline() const { return _shape.IsBoxedInline; }
    bool Equals(const void* a, const void* b) const;
    std::size_t Hash(const void* address) const;
    std::string ToString(const void* address) const;
    /// The address of the `base` part of the value at `address`; null when it has none.
    void* Upcast(void* address, const Type& base) const;

private:
    friend class TypeBuilderBase;
    struct MemberLists;
    const MemberLists& Members() const;

    TypeShape _shape;
    std::string _name;
    std::string _fullName;
    const Type* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
    std::vector<TypeGetter> _interfaces;
    std::vector<Enumerator> _enumerators;
    std::vector<std::unique_ptr<MemberInfo>> _ownMembers;
    mutable std::once_flag _membersOnce;
    mutable std::unique_ptr<MemberLists> _members;
};

}  // namespace Tavo::inline Engine
