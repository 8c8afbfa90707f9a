/*
 * Turns a C++ type into a run-time Type on first request. TypeOf reads the cache in KnownType and,
 * while that is null, calls Define, which hands DefineType a shape and a Describe callback.
 * ShapeOf picks the kind with KindOf and fills a table of type-erased operations to suit it, while
 * Describe adds enumerators, or a base and members, through TypeBuilder. Related types are stored
 * as TypeOf getters, not as finished Types, so building a shape does not define its element or key
 * type.
 */
#pragma once

// How a C++ type becomes a Type. This comes with Value.h; nothing else needs to include it.

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/Hash.h"
#include "engine/base/value/Value.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

class Decimal;

namespace Detail {

/// Registers a type once, however many threads ask, and stores it in `cache` when its description is whole.
const Type& DefineType(std::atomic<const Type*>& cache, const TypeShape& shape, void (*describe)(Type&));

// A vector must match exactly, while ListLike also accepts classes derived from List.
template <class T>
concept SequenceLike = ListLike<T> || IsInstanceOf<T, std::vector>;

template <class T>
constexpr TypeKind KindOf() {
    using enum TypeKind;
    // The first match wins, so narrow tests precede broad ones: bool and char16_t are integral
    // too, and an abstract class derived from Object must become Class before the abstract test
    // would call it Interface.
    if constexpr (std::is_same_v<T, bool>) return Bool;
    if constexpr (std::is_same_v<T, char16_t>) return Char;
    if constexpr (std::is_integral_v<T>) return Integer;
    if constexpr (std::is_floating_point_v<T>) return Float;
    if constexpr (std::is_same_v<T, Engine::Decimal>) return Decimal;
    if constexpr (std::is_same_v<T, std::string>) return Text;
    if constexpr (std::is_same_v<T, const Type*>) return TypeToken;
    if constexpr (std::is_same_v<T, Value>) return Any;
    if constexpr (std::is_enum_v<T>) return Enum;
    if constexpr (std::is_base_of_v<Object, T>) return Class;
    if constexpr (std::is_abstract_v<T>) return Interface;
    if constexpr (IsRef<T>) return Ref;
    if constexpr (IsShared<T>) return Shared;
    if constexpr (IsOptional<T>) return Optional;
    if constexpr (SequenceLike<T>) return List;
    if constexpr (DictionaryLike<T>) return Dictionary;
    // Whatever no test claims ends here, including pointers other than const Type*.
    return Struct;
}

/// Containers claim to be copyable whatever they hold, so their items are asked.
template <class T>
constexpr bool IsCopyable() {
    // For std::vector<std::unique_ptr<int>> the recursion reaches unique_ptr and yields false, so
    // no Copy is instantiated that could not compile. A dictionary is judged by its mapped type
    // alone.
    if constexpr (DictionaryLike<T>)
        return IsCopyable<typename T::mapped_type>();
    else if constexpr (SequenceLike<T>)
        return IsCopyable<typename T::value_type>();
    else
        return std::is_copy_constructible_v<T>;
}

// The address must be that of the T itself, because a cast from void* adjusts nothing. Constness
// is dropped here so that one helper serves both kinds of operation; callers that only read ask
// for const T.
template <class T>
T& Unerase(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
constexpr void AddObjectOperations(TypeOperations& operations) {
    // Yields null when the object is no T. The dynamic_cast can also cross from Object to an
    // interface that Object knows nothing of.
    operations.FromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    // Boxes a handle to the object, not a copy of it.
    operations.Box = [](const void* self) { return Value(Ref<T>(&Unerase<T>(self))); };
    if constexpr (std::is_base_of_v<Object, T>) {
        operations.ToObject = [](void* self) -> Object* { return static_cast<T*>(self); };
        // Stays unset for abstract classes and for those without an accessible default
        // constructor.
        if constexpr (requires { new T(); }) operations.New = []() -> Object* { return new T(); };
    }
}

// Each operation is set only if T supports it; ValueRef::Require turns an unset one into an
// InvalidOperationError.
template <class T>
constexpr void AddValueOperations(TypeOperations& operations) {
    constexpr TypeKind kind = KindOf<T>();
    if constexpr (std::is_default_constructible_v<T>) operations.Construct = [](void* memory) { new (memory) T(); };
    if constexpr (!std::is_trivially_destructible_v<T>) operations.Destroy = [](void* self) { Unerase<T>(self).~T(); };
    if constexpr (FitsInValue<T>) {
        // Ends the source's lifetime as well, so the caller must not destroy it again. FitsInValue
        // demands a move that cannot throw, so relocation never stops halfway.
        operations.Relocate = [](void* memory, void* source) {
            new (memory) T(std::move(Unerase<T>(source)));
            Unerase<T>(source).~T();
        };
    }
    if constexpr (IsCopyable<T>()) {
        operations.Copy = [](void* memory, const void* source) { new (memory) T(Unerase<const T>(source)); };
        if constexpr (std::is_move_assignable_v<T>)
            operations.Assign = [](void* self, const Value& value) { Unerase<T>(self) = value.As<T>(); };
        // When T is Value this is a plain copy, so a Value does not end up nested in another.
        if constexpr (IsRef<T> || IsShared<T> || IsOptional<T> || kind == TypeKind::Any || kind == TypeKind::TypeToken)
            operations.Box = [](const void* self) { return Value(Unerase<const T>(self)); };
    }
    // A vector declares == whatever it holds, so the requires test below would pass and the body
    // then fail to compile for items that lack it.
    if constexpr (kind != TypeKind::List && kind != TypeKind::Dictionary && kind != TypeKind::Optional) {
        if constexpr (requires(const T& value) { bool(value == value); }) {
            operations.Equals = [](const void* a, const void* b) {
                // Two NaNs count as equal here, unlike with ==. If only one side is NaN the result
                // is false in either order.
                if constexpr (kind == TypeKind::Float)
                    if (std::isnan(Unerase<T>(a))) return std::isnan(Unerase<T>(b));
                return bool(Unerase<const T>(a) == Unerase<const T>(b));
            };
        }
        if constexpr (Hashable<T>) operations.Hash = [](const void* self) { return Hasher{}(Unerase<const T>(self)); };
        if constexpr (requires(const T& value) { std::string(value.ToString()); })
            operations.ToString = [](const void* self) { return std::string(Unerase<const T>(self).ToString()); };
    }
}

template <class T, class TItem = typename T::value_type>
constexpr void AddSequenceOperations(TypeShape& shape) {
    // A class derived from a list is reached as the plain list, whatever it hides.
    using TList = std::conditional_t<ListLike<T>, List<TItem>, T>;
    TypeOperations& operations = shape.Operations;
    shape.Element = &TypeOf<TItem>;
    operations.Count = [](const void* self) { return static_cast<int>(Unerase<T>(self).size()); };
    // Only the List part is assigned, so fields that a derived class adds keep their values.
    operations.Clear = [](void* self) { static_cast<TList&>(Unerase<T>(self)) = TList(); };
    operations.At = [](void* self, int index) -> void* { return &static_cast<TList&>(Unerase<T>(self))[index]; };
    if constexpr (std::is_default_constructible_v<TItem>) {
        // Returns the new item's address for the caller to fill. In a vector, a later Append may
        // reallocate and leave that address dangling.
        operations.Append = [](void* self) -> void* {
            if constexpr (ListLike<T>)
                return &static_cast<TList&>(Unerase<T>(self)).Add(TItem());
            else
                return &Unerase<T>(self).emplace_back();
        };
    }
}

// Presents an optional as a sequence of zero or one item, so the same Count, At and Append calls
// work on it.
template <class T>
constexpr void AddOptionalOperations(TypeShape& shape) {
    TypeOperations& operations = shape.Operations;
    shape.Element = &TypeOf<typename T::value_type>;
    operations.Count = [](const void* self) { return Unerase<T>(self) ? 1 : 0; };
    operations.Clear = [](void* self) { Unerase<T>(self).reset(); };
    // The index is ignored and an empty optional must not get here; ValueRef::At ensures that by
    // checking against Count first.
    operations.At = [](void* self, int) -> void* { return &*Unerase<T>(self); };
    // On a filled optional this replaces the value, and Count stays 1.
    operations.Append = [](void* self) -> void* { return &Unerase<T>(self).emplace(); };
}

template <class T, class TKey = typename T::key_type, class TValue = typename T::mapped_type>
constexpr void AddDictionaryOperations(TypeShape& shape) {
    using TMap = Dictionary<TKey, TValue>;
    TypeOperations& operations = shape.Operations;
    shape.Key = &TypeOf<TKey>;
    shape.Element = &TypeOf<TValue>;
    // The TMap:: qualification reaches the plain dictionary's methods even if a derived class
    // hides them.
    operations.Count = [](const void* self) { return Unerase<T>(self).TMap::Count(); };
    operations.Clear = [](void* self) { Unerase<T>(self).TMap::Clear(); };
    // Inserts a default-constructed value under the unboxed key and returns its address for the
    // caller to fill.
    operations.AddEntry = [](void* self, const Value& key) -> void* {
        return &Unerase<T>(self).TMap::Add(key.As<TKey>(), TValue());
    };
    operations.ForEachEntry = [](void* self, const std::function<void(void*, void*)>& visit) {
        for (auto& [key, value] : static_cast<TMap&>(Unerase<T>(self))) visit(&key, &value);
    };
}

template <class T>
TypeShape ShapeOf() {
    constexpr TypeKind kind = KindOf<T>();
    TypeShape shape;
    shape.Info = &typeid(T);
    shape.Kind = kind;
    shape.Size = sizeof(T);  // NOLINT(bugprone-sizeof-expression): a pointer type's size is its own, as meant.
    shape.IsSigned = std::is_signed_v<T>;
    shape.IsAbstract = std::is_abstract_v<T>;

    if constexpr (kind == TypeKind::Class || kind == TypeKind::Interface) {
        AddObjectOperations<T>(shape.Operations);
        if constexpr (requires { T::template TraitsOf<T>(); }) shape.Traits = T::template TraitsOf<T>();
    } else {
        // A 24-byte struct with 8-byte alignment and a non-throwing move is boxed inline; a
        // 40-byte one exceeds InlineValueSize and is not.
        shape.IsBoxedInline = FitsInValue<T>;
        AddValueOperations<T>(shape.Operations);
    }

    if constexpr (kind == TypeKind::Enum) {
        shape.Element = &TypeOf<std::underlying_type_t<T>>;
        // std::is_signed is false for every enumeration, so the value set above is replaced: an
        // enum over int becomes signed.
        shape.IsSigned = std::is_signed_v<std::underlying_type_t<T>>;
    } else if constexpr (IsRef<T> || IsShared<T>) {
        shape.Element = &TypeOf<typename T::Target>;
    } else if constexpr (IsOptional<T>) {
        AddOptionalOperations<T>(shape);
    } else if constexpr (SequenceLike<T>) {
        AddSequenceOperations<T>(shape);
    } else if constexpr (DictionaryLike<T>) {
        AddDictionaryOperations<T>(shape);
    }
    return shape;
}

template <>
TypeShape ShapeOf<void>();

/// Deduces the class that an inherited `Describe` was written for.
template <class T>
T* DescribedBy(void (*)(TypeBuilder<T>&));

template <class T>
void Describe([[maybe_unused]] Type& type) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { DescribeEnum(T()); }) {
            const auto [names, values] = DescribeEnum(T());
            std::vector<std::int64_t> numbers;
            // Keeps the order of DescribeEnum's values, as SetEnumerators matches them to names by
            // position.
            for (const T value : values) numbers.push_back(static_cast<std::int64_t>(value));
            TypeBuilder<T>(type).SetEnumerators(names, numbers);
        }
    } else if constexpr (requires { DescribedBy(&T::Describe); }) {
        using TDescribed = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
        TypeBuilder<T> builder(type);
        // If B inherits Describe from A, &B::Describe still takes a TypeBuilder<A>&, so TDescribed
        // is A. A then becomes the base and its members are not listed a second time on B.
        if constexpr (!std::is_same_v<TDescribed, T>) {
            builder.template Base<TDescribed>();
        } else {
            // Must come before T::Describe, whose own Base call can then overwrite this default.
            if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) builder.template Base<Object>();
            T::Describe(builder);
        }
    }
}

// One variable per type for the whole program, null until that type's description is whole.
template <class T>
inline std::atomic<const Type*> KnownType = nullptr;

template <class T>
const Type& Define() {
    // Threads that find the cache empty may each build a shape; DefineType lets one registration
    // count.
    return DefineType(KnownType<T>, ShapeOf<T>(), &Describe<T>);
}

}  // namespace Detail

// Small enough to be inlined, since every unboxing asks it.
template <class T>
const Type& TypeOf() {
    // Acquire keeps reads through the pointer from running ahead of the load. While T is still
    // being described this is null, so a nested request goes to DefineType again.
    const Type* type = Detail::KnownType<T>.load(std::memory_order_acquire);
    return type ? *type : Detail::Define<T>();
}

// Nearly every file meets these, so they are compiled once.
extern template const Type& Detail::Define<bool>();
extern template const Type& Detail::Define<int>();
extern template const Type& Detail::Define<std::int64_t>();
extern template const Type& Detail::Define<float>();
extern template const Type& Detail::Define<double>();
extern template const Type& Detail::Define<std::string>();
extern template const Type& Detail::Define<const Type*>();
extern template const Type& Detail::Define<Value>();
extern template const Type& Detail::Define<List<Value>>();
extern template const Type& Detail::Define<Object>();
extern template const Type& Detail::Define<Ref<Object>>();
extern template const Type& Detail::Define<Shared<Object>>();

}  // namespace Tavo::inline Engine
