/*
 * Gives objects their identities and runs the slots through which Refs find them. An object
 * borrows a slot from a shared pool when one is first asked for, and expiry clears it and hands it
 * back. A Ref compares its stored identity with the slot's, so a reused slot does not revive old
 * Refs.
 */
#include "engine/base/object/Object.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/ClassName.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {
namespace {

struct SlotPool {
    std::mutex Lock;
    std::deque<HandleSlot> Slots;
    std::vector<HandleSlot*> Free;
};

SlotPool& Pool() {
    static auto& pool = *new SlotPool;  // Never destroyed: static objects and handles outlive any static pool.
    return pool;
}

/// The slot of all expired objects; it matches no identity.
HandleSlot expiredSlot;

// Incremented before use, so the first object gets 1 and 0 stays free for "none".
std::atomic<ObjectId> lastIdentity = 0;

}  // namespace

Object::Object() : _identity(lastIdentity.fetch_add(1, std::memory_order_relaxed) + 1) {}

// Runs after the derived destructors, so Refs still lead here during those unless ExpireHandles
// was called earlier.
Object::~Object() { ExpireHandles(); }

const Type& Object::GetType() const {
    // An object's class changes while it is constructed, so the remembered answer is checked.
    const Type* type = _type.load(std::memory_order_acquire);
    if (type && &type->Info() == &typeid(*this)) return *type;
    type = Registry::Find(typeid(*this));
    if (!type) throw InvalidOperationError("The class " + FullClassName(typeid(*this)) + " is not registered.");
    _type.store(type, std::memory_order_release);
    return *type;
}

std::string Object::ToString() const { return FullClassName(typeid(*this)); }

HandleSlot* Object::Slot() const {
    if (HandleSlot* slot = _slot.load(std::memory_order_acquire)) return slot;
    SlotPool& pool = Pool();
    const std::lock_guard lock(pool.Lock);
    // Checked again under the lock, since another thread may have assigned a slot after the first
    // look.
    if (!_slot) {
        // A deque keeps its elements in place as it grows at the end, so slot pointers held by
        // Refs stay valid.
        if (pool.Free.empty()) pool.Free.push_back(&pool.Slots.emplace_back());
        *pool.Free.back() = {const_cast<Object*>(this), _identity};
        _slot = pool.Free.back();
        pool.Free.pop_back();
    }
    return _slot;
}

void Object::ExpireHandles() {
    // Leaving the expired slot here, not null, keeps a later Slot call from taking a fresh one and
    // makes a second expiry do nothing.
    HandleSlot* slot = _slot.exchange(&expiredSlot);
    if (!slot || slot == &expiredSlot) return;
    SlotPool& pool = Pool();
    const std::lock_guard lock(pool.Lock);
    *slot = {};
    pool.Free.push_back(slot);
}

// The slot keeps its identity and only its target changes, so existing Refs to `other` still
// match. This object's own Refs must expire first, because its old identity goes to `other`.
// Without a slot to take over, the next Ref fetches one.
void Object::TakeIdentityOf(Object& other) {
    ExpireHandles();
    std::swap(_identity, other._identity);
    HandleSlot* slot = other._slot.exchange(&expiredSlot);
    if (slot && slot != &expiredSlot) slot->Target = this;
    _slot = slot;
}

void Object::Describe(TypeBuilder<Object>&) {}

}  // namespace Tavo::inline Engine
