#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/physics/ContactHandler.h"

namespace Tavo::inline Engine {

/// Keeps which colliders of one world touch, and tells their handlers what has changed. Private to engine/physics.
template <class TCollider, class TVector, class THandler>
class ContactBook {
public:
    using Hit = CollisionOf<TCollider, TVector>;

    /// The handler's methods for exit, enter and stay.
    struct Methods {
        std::array<void (THandler::*)(Ref<TCollider>), 3> Overlap;
        std::array<void (THandler::*)(const Hit&), 3> Hits;
    };

    explicit ContactBook(const Methods& methods) : _methods(methods) {}

    /// Contacts for which `isRetested(a, b, isOverlap)` holds end at the next delivery unless they are noted again.
    template <class TPredicate>
    void Doubt(TPredicate isRetested) {
        for (auto& [key, contact] : _contacts)
            if (isRetested(*contact.A, *contact.B, key.IsOverlap)) contact.IsTouching = false;
    }

    void NoteOverlap(TCollider& a, TCollider& b) { Note(a, b, true); }

    /// The normal points from `b` to `a`.
    void NoteHit(TCollider& a, TCollider& b, TVector point, TVector normal) {
        Contact& contact = Note(a, b, false);
        contact.Point = point;
        contact.Normal = contact.A == &a ? normal : -normal;
    }

    /// Drops a collider's contacts without a word.
    void Forget(const TCollider& collider) {
        std::erase_if(_contacts,
                      [&](const auto& entry) { return entry.second.A == &collider || entry.second.B == &collider; });
    }

    void Deliver() {
        DeliverExits();
        for (const Phase phase : {Enter, Stay}) {
            // Handlers disable and destroy colliders, so each contact is looked up again when its turn comes.
            _due.clear();
            for (const auto& [key, contact] : _contacts)
                if (phase == Stay || contact.IsNew) _due.push_back(key);
            for (const Key& key : _due) Deliver(key, phase);
        }
    }

private:
    enum Phase { Exit, Enter, Stay };

    /// Ordered by identity, so that a run repeats.
    struct Key {
        ObjectId First;
        ObjectId Second;
        bool IsOverlap;
        auto operator<=>(const Key&) const = default;
    };

    struct Contact {
        TCollider* A = nullptr;
        TCollider* B = nullptr;
        TVector Point = {};
        TVector Normal = {};
        bool IsNew = true;
        bool IsTouching = true;
    };

    Contact& Note(TCollider& a, TCollider& b, bool isOverlap) {
        if (a.Identity() > b.Identity()) return Note(b, a, isOverlap);
        Contact& contact =
            _contacts.try_emplace({a.Identity(), b.Identity(), isOverlap}, Contact{&a, &b}).first->second;
        contact.IsTouching = true;
        return contact;
    }

    /// All are taken out first, so that a handler which disables a collider cannot swallow an exit that has happened.
    void DeliverExits() {
        _ended.clear();
        std::erase_if(_contacts, [&](const auto& entry) {
            if (!entry.second.IsTouching) _ended.push_back(entry);
            return !entry.second.IsTouching;
        });
        for (const auto& [key, contact] : _ended) TellBoth(contact, key.IsOverlap, Exit);
    }

    void Deliver(const Key& key, Phase phase) {
        const auto at = _contacts.find(key);
        if (at == _contacts.end()) return;
        at->second.IsNew = false;
        TellBoth(at->second, key.IsOverlap, phase);
    }

    void TellBoth(Contact contact, bool isOverlap, Phase phase) const {
        Tell(*contact.A, {contact.B, contact.Point, contact.Normal}, isOverlap, phase);
        Tell(*contact.B, {contact.A, contact.Point, -contact.Normal}, isOverlap, phase);
    }

    void Tell(const TCollider& collider, const Hit& hit, bool isOverlap, Phase phase) const {
        const Ref<SceneObject> own = collider.GetSceneObject();
        const auto body = own ? collider.AttachedRigidbody() : nullptr;
        const Ref<SceneObject> carrier = body && body->GetSceneObject() != own ? body->GetSceneObject() : nullptr;
        for (const Ref<SceneObject>& object : {own, carrier}) {
            if (!object) continue;
            // The handlers are noted first, as each may destroy the others; a handle tells whether one still lives.
            // Handlers that others call in turn stack their own above these.
            const std::size_t first = _handlers.size();
            object->template ForEachComponent<THandler>([this](Object& component, THandler& handler) {
                _handlers.emplace_back(&static_cast<Component&>(component), &handler);
            });
            const std::size_t last = _handlers.size();
            for (std::size_t i = first; i < last; ++i) {
                const auto [component, handler] = _handlers[i];
                if (!component || !hit.Collider || !object->ActiveInHierarchy()) continue;
                object->Guarded([&] {
                    isOverlap ? (handler->*_methods.Overlap[phase])(hit.Collider)
                              : (handler->*_methods.Hits[phase])(hit);
                });
            }
            _handlers.resize(first);
        }
    }

    Methods _methods;
    std::map<Key, Contact> _contacts;
    std::vector<Key> _due;
    std::vector<std::pair<Key, Contact>> _ended;
    mutable std::vector<std::pair<Ref<Component>, THandler*>> _handlers;
};

}  // namespace Tavo::inline Engine
