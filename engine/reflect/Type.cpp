/*
 * Names a type, gathers its members and those it inherits, and compares, hashes, prints and casts
 * values known only by their address. The function table in the shape does the work where it has
 * an entry; for equality and hashing, the value's parts stand in where it has none. The member
 * lists are built once, on the first query, and draw on the lists of the base, so a type's own
 * members and its base must be complete before anything asks for them.
 */
#include "engine/reflect/Type.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/ClassName.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/text/Utf16.h"
#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {
namespace {

// Builds the full name. A signed integer of 4 bytes becomes "Int32" and an unsigned one of 2 bytes
// "UInt16"; single bytes are handled apart, as the pattern would give "Int8". Containers call the
// getters of their key and element, so naming one may define those types first.
std::string NameOf(const TypeShape& shape) {
    switch (shape.Kind) {
        case TypeKind::Void: return "Void";
        case TypeKind::Bool: return "Boolean";
        case TypeKind::Char: return "Char";
        case TypeKind::Integer:
            if (shape.Size == 1) return shape.IsSigned ? "SByte" : "Byte";
            return fmt::format("{}Int{}", shape.IsSigned ? "" : "U", shape.Size * 8);
        case TypeKind::Float: return shape.Size == sizeof(float) ? "Single" : "Double";
        case TypeKind::Text: return "String";
        case TypeKind::List: return fmt::format("List<{}>", shape.Element().Name());
        case TypeKind::Dictionary: return fmt::format("Dictionary<{}, {}>", shape.Key().Name(), shape.Element().Name());
        case TypeKind::Optional: return fmt::format("Optional<{}>", shape.Element().Name());
        case TypeKind::TypeToken: return "Type";
        default: return FullClassName(*shape.Info);
    }
}

// Methods must also agree in their parameter types, so an overload with other parameters leaves
// the inherited method visible beside it. A field never hides a property of the same name, nor the
// reverse.
bool Hides(const MemberInfo& member, const MemberInfo& inherited) {
    if (member.Name() != inherited.Name() || member.Kind() != inherited.Kind()) return false;
    if (member.Kind() != MemberKind::Method) return true;
    return std::ranges::equal(static_cast<const MethodInfo&>(member).Parameters(),
                              static_cast<const MethodInfo&>(inherited).Parameters(), {}, &ParameterInfo::GetType,
                              &ParameterInfo::GetType);
}

template <class TMember>
void Inherit(std::vector<const TMember*>& members, std::span<const TMember* const> inherited) {
    // Taken before the loop appends, so that inherited members are tested against the class's own
    // and not against each other. begin() is fetched anew for each candidate because push_back may
    // move the storage.
    const auto ownCount = static_cast<std::ptrdiff_t>(members.size());
    for (const TMember* candidate : inherited) {
        const auto hides = [&](const TMember* own) { return Hides(*own, *candidate); };
        if (std::none_of(members.begin(), members.begin() + ownCount, hides)) members.push_back(candidate);
    }
}

template <class TMember>
const TMember* FindByName(std::span<const TMember* const> members, std::string_view name) {
    const auto at = std::ranges::find(members, name, &MemberInfo::Name);
    return at == members.end() ? nullptr : *at;
}

template <class T>
T Read(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);  // NOLINT(bugprone-sizeof-expression): T may be a pointer, read as one.
    return value;
}

/// The items, entries or fields of a value that has no equality and hash of its own.
List<Value> PartsOf(const Type& type, const void* address) {
    // ValueRef wants a mutable address; the value is only read through it here.
    const ValueRef whole(type, const_cast<void*>(address));
    List<Value> parts;
    if (type.IsDictionary()) {
        // Entries are flattened: 1 to "a" and 2 to "b" give the four parts 1, "a", 2, "b".
        whole.ForEachEntry([&](ValueRef key, ValueRef value) { parts.AddRange({key.Get(), value.Get()}); });
    } else if (type.Operations().At) {
        for (int i = 0; i < whole.Count(); ++i) parts.Add(whole.At(i).Get());
    } else {
        for (const FieldInfo* field : type.Fields()) parts.Add(field->Get(whole));
    }
    return parts;
}

}  // namespace

// The pointers own nothing: each member belongs to the _ownMembers of the type that declares it.
struct Type::MemberLists {
    std::vector<const FieldInfo*> Fields;
    std::vector<const PropertyInfo*> Properties;
    std::vector<const MethodInfo*> Methods;
    std::vector<const DataMember*> Stored;
};

// _name is declared before _fullName and so is initialized first, which is why it is filled in the
// body.
Type::Type(const TypeShape& shape) : _shape(shape), _fullName(NameOf(shape)) { _name = ShortClassName(_fullName); }

// Defined here because destroying the unique_ptr members needs MemberLists and MemberInfo to be
// complete types.
Type::~Type() = default;

bool Type::IsNumber() const {
    return Kind() == TypeKind::Integer || Kind() == TypeKind::Float || Kind() == TypeKind::Decimal;
}

bool Type::IsNullable() const { return _shape.Operations.Box != nullptr; }

// Each level lists just the interfaces it names itself, so they are searched at every step up the
// chain, and recursively through their own bases. Comparing addresses suffices since there is one
// Type for each C++ type.
bool Type::IsA(const Type& other) const {
    for (const Type* type = this; type; type = type->_base) {
        if (type == &other) return true;
        for (const TypeGetter implemented : type->_interfaces)
            if (implemented().IsA(other)) return true;
    }
    return false;
}

bool Type::IsInstance(const Object* object) const {
    return object && Operations().FromObject && Operations().FromObject(const_cast<Object*>(object));
}

Value Type::Create() const {
    if (Kind() == TypeKind::Class) return Shared<Object>(std::shared_ptr<Object>(CreateObject()));
    return Value::Of(*this);
}

std::unique_ptr<Object> Type::CreateObject() const {
    if (!Operations().New) throw InvalidOperationError(fmt::format("A {} cannot be created.", _name));
    return std::unique_ptr<Object>(Operations().New());
}

const Type::MemberLists& Type::Members() const {
    // Threads that arrive together wait for one to build the lists. The base has a flag of its
    // own, so asking it from inside is fine, but asking this same type again here would never
    // return.
    std::call_once(_membersOnce, [this] {
        auto lists = std::make_unique<MemberLists>();
        if (_base) {
            // Inherited members come first here, unlike in the other lists. With A and B stored in
            // the base, and B and C declared by the class, the result is A, the class's B, C. The
            // check runs over all own members, so one that is not stored still removes the
            // inherited member it hides.
            for (const DataMember* inherited : _base->StoredMembers())
                if (std::ranges::none_of(_ownMembers, [&](const auto& own) { return Hides(*own, *inherited); }))
                    lists->Stored.push_back(inherited);
        }
        for (const auto& member : _ownMembers) {
            if (auto* field = dynamic_cast<const FieldInfo*>(member.get())) lists->Fields.push_back(field);
            if (auto* property = dynamic_cast<const PropertyInfo*>(member.get())) lists->Properties.push_back(property);
            if (auto* method = dynamic_cast<const MethodInfo*>(member.get())) lists->Methods.push_back(method);
            if (auto* data = dynamic_cast<const DataMember*>(member.get()); data && data->IsStored())
                lists->Stored.push_back(data);
        }
        if (_base) {
            // The own members are already in the lists, so they stay in front and a search by name
            // meets them before inherited ones.
            Inherit(lists->Fields, _base->Fields());
            Inherit(lists->Properties, _base->Properties());
            Inherit(lists->Methods, _base->Methods());
        }
        _members = std::move(lists);
    });
    return *_members;
}

std::span<const FieldInfo* const> Type::Fields() const { return Members().Fields; }
std::span<const PropertyInfo* const> Type::Properties() const { return Members().Properties; }
std::span<const MethodInfo* const> Type::Methods() const { return Members().Methods; }
std::span<const DataMember* const> Type::StoredMembers() const { return Members().Stored; }

const FieldInfo* Type::FindField(std::string_view name) const { return FindByName(Fields(), name); }
const PropertyInfo* Type::FindProperty(std::string_view name) const { return FindByName(Properties(), name); }
const MethodInfo* Type::FindMethod(std::string_view name) const { return FindByName(Methods(), name); }

const DataMember* Type::FindDataMember(std::string_view name) const {
    if (const FieldInfo* field = FindField(name)) return field;
    return FindProperty(name);
}

const Enumerator* Type::FindEnumerator(std::string_view name) const {
    const auto at = std::ranges::find(_enumerators, name, &Enumerator::Name);
    return at == _enumerators.end() ? nullptr : &*at;
}

std::int64_t Type::ReadInteger(const void* address) const {
    switch (Size()) {
        // The sign decides how the bytes widen: a byte of 0xFF reads as -1 when signed and as 255
        // when not.
        case 1: return IsSigned() ? std::int64_t{Read<std::int8_t>(address)} : Read<std::uint8_t>(address);
        case 2: return IsSigned() ? std::int64_t{Read<std::int16_t>(address)} : Read<std::uint16_t>(address);
        case 4: return IsSigned() ? std::int64_t{Read<std::int32_t>(address)} : Read<std::uint32_t>(address);
        default: return Read<std::int64_t>(address);
    }
}

Value Type::FromInteger(std::int64_t number) const {
    if (Kind() != TypeKind::Integer && Kind() != TypeKind::Enum)
        throw InvalidCastError(fmt::format("{} is not an integer or an enumeration.", _name));
    // Value::Of gets the address of all 64 bits even for a narrower type. With the low bytes
    // first, the type's width is simply cut off the front: 300 as a Byte becomes 44.
    static_assert(std::endian::native == std::endian::little, "A narrower integer must lie at the number's start");
    return Value::Of(*this, &number);
}

bool Type::Equals(const void* a, const void* b) const {
    return Operations().Equals ? Operations().Equals(a, b) : PartsOf(*this, a) == PartsOf(*this, b);
}

std::size_t Type::Hash(const void* address) const {
    if (Operations().Hash) return Operations().Hash(address);
    std::size_t hash = 0;
    // Folds the same parts that Equals compares when the type has no equality of its own, so the
    // two must keep using PartsOf alike. A value without parts hashes to 0.
    for (const Value& part : PartsOf(*this, address)) hash = HashOf(hash, part);
    return hash;
}

std::string Type::ToString(const void* address) const {
    switch (Kind()) {
        case TypeKind::Bool: return Read<bool>(address) ? "True" : "False";
        case TypeKind::Char: return ToUtf8(std::u16string(1, Read<char16_t>(address)));
        case TypeKind::Float:
            return Size() == sizeof(float) ? FormatNumber(Read<float>(address)) : FormatNumber(Read<double>(address));
        case TypeKind::Text: return *static_cast<const std::string*>(address);
        case TypeKind::TypeToken: return Read<const Type*>(address)->FullName();
        case TypeKind::Enum:
        case TypeKind::Integer: {
            const std::int64_t number = ReadInteger(address);
            // Where several names share a number, the first one listed is shown; a number without
            // a name is printed as digits.
            const auto named = std::ranges::find(_enumerators, number, &Enumerator::Number);
            if (named != _enumerators.end()) return named->Name;
            // ReadInteger gives large unsigned numbers as negative, and the cast undoes that: the
            // highest 64-bit value arrives as -1 and prints as 18446744073709551615.
            return IsSigned() ? std::to_string(number) : std::to_string(static_cast<std::uint64_t>(number));
        }
        default: return Operations().ToString ? Operations().ToString(address) : _fullName;
    }
}

void* Type::Upcast(void* address, const Type& base) const {
    for (const Type* type = this; type; type = type->_base) {
        if (type == &base) return address;
        // A base part may lie at another address than the whole, so the address is adjusted one
        // level at a time, each type knowing only the step to its direct base. Interfaces are not
        // followed, so asking for one gives null.
        if (type->_base) address = type->_toBase(address);
    }
    return nullptr;
}

}  // namespace Tavo::inline Engine
