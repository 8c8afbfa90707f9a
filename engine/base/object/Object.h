#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Tavo::inline Engine {

class Object;
class Type;
template <class T>
class TypeBuilder;

/// Names one object for the whole run: no two objects ever share one. 0 names none.
using ObjectId = std::uint64_t;

/// What a Ref points at. Slots are reused but never freed, so the identity serves as the generation.
struct HandleSlot {
    Object* Target = nullptr;
    ObjectId Id = 0;
};

/// The base of every class that has an identity: scene objects, components, assets, records and table rows.
///
/// Any object can be watched through a `Ref`, boxed in a `Value` and asked for its `Type`. A copy is a new object
/// with an identity of its own.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Identity() const { return _identity; }

    /// The object's own class. Throws for a class that never met `TypeOf`, `MakeShared` or the registry.
    const Type& GetType() const;

    /// The class's full name, unless overridden.
    virtual std::string ToString() const;

    static void Describe(TypeBuilder<Object>& type);

protected:
    /// Makes every Ref to this object null, ahead of its destructor.
    void ExpireHandles();
    /// Makes every Ref to `other` lead here instead. `other` is left expired.
    void TakeIdentityOf(Object& other);

private:
    friend class RefBase;
    HandleSlot* Slot() const;

    ObjectId _identity;
    mutable std::atomic<HandleSlot*> _slot = nullptr;  ///< Taken with the first Ref.
    mutable std::atomic<const Type*> _type = nullptr;
};

}  // namespace Tavo::inline Engine
