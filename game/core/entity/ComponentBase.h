#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// The base of an entity that is made of sibling parts. T, the family's base class, has a described member for each
/// part, and the root and the parts all derive from it.
template <class T>
class ComponentBase : public EntityBase {
public:
    /// The parts by the declared class of the member that holds them, as of the creation step.
    Dictionary<const Engine::Type*, Ref<T>> ComponentDic;

    /// Null unless a member of exactly that class holds a part.
    template <class TComp>
    Ref<TComp> Get() const {
        const Ref<T>* part = ComponentDic.Find(&TypeOf<TComp>());
        return part ? part->template As<TComp>() : nullptr;
    }

    /// Initialises the parts in the order of their members, then clears the animator's bool parameters.
    virtual void InitAllComponent() {
        for (const Ref<T>& part : ComponentDic.Values()) part->InitComponent();
        InitAnimatorParameters();
    }

    virtual void InitComponent() {}

    void CacheComponent() override {
        EntityBase::CacheComponent();
        ComponentDic.Clear();
        for (const FieldInfo* field : TypeOf<T>().Fields()) IndexPart(*field);
        for (const PropertyInfo* property : TypeOf<T>().Properties()) IndexPart(*property);
    }

protected:
    bool SupportSubPoolInstance() const override { return true; }

private:
    void IndexPart(const DataMember& member) {
        if (member.GetType().Kind() != TypeKind::Ref || !member.CanRead()) return;
        const Engine::Type* declared = member.GetType().ElementType();
        if (declared == &TypeOf<T>() || !declared->IsA(TypeOf<T>()) || ComponentDic.ContainsKey(declared)) return;
        if (const auto part = member.Get(*this).template As<Ref<T>>()) ComponentDic.Add(declared, part);
    }
};

}  // namespace Tavo::Game
