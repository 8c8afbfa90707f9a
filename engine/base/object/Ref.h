#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/base/Error.h"
#include "engine/base/object/Object.h"
#include "engine/base/object/Shared.h"

namespace Tavo::inline Engine {

/// The part of a Ref that does not depend on its target's class.
class RefBase {
public:
    explicit operator bool() const { return _slot && _slot->Id == _id; }

    /// The identity of the target, which stays when the target goes; 0 for a handle that never had one.
    ObjectId Identity() const { return _id; }
    std::size_t Hash() const { return _id; }
    Object* GetObject() const { return *this ? _slot->Target : nullptr; }

    /// Compares identities, so a handle keeps its place as a key after its target is destroyed.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a._id == b._id; }
    /// True when there is no target, or no longer one.
    friend bool operator==(const RefBase& ref, std::nullptr_t) { return !ref; }
    friend bool operator==(const RefBase& ref, const Object* object) {
        return object ? ref._id == object->Identity() : !ref;
    }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object)
        : _slot(object ? object->Slot() : nullptr), _id(object ? object->Identity() : 0) {}

private:
    HandleSlot* _slot = nullptr;
    ObjectId _id = 0;
};

/// A weak handle: it owns nothing and reads as null once its target is destroyed. Using a null one throws
/// NullReferenceError.
///
/// T is a class derived from Object, or an interface that such a class implements. It may be incomplete where the
/// handle is only stored, copied, tested or compared.
template <class T>
class Ref : public RefBase {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(ToObject(object)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && (std::is_same_v<T, Object> || std::is_convertible_v<U*, T*>))
        Ref(const Ref<U>& other)
        : RefBase(other) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Shared<U>& object) : RefBase(ToObject(object.Get())) {}

    /// The target, or null.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(GetObject());
        else
            return dynamic_cast<T*>(GetObject());
    }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowNullReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same object as a U; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

private:
    static const Object* ToObject(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>)
            return object;
        else
            return dynamic_cast<const Object*>(object);
    }
};

}  // namespace Tavo::inline Engine
