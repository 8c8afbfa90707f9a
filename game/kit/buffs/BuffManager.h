#pragma once

#include "engine/base/containers/Dictionary.h"
#include "game/kit/buffs/BuffBase.h"

namespace Tavo::Game {

/// The buffs of one entity: at most one of each class.
class BuffManager {
public:
    Ref<EntityBase> Target;
    List<Shared<BuffBase>> BuffList;  ///< In order of first use. Those that have ended stay.
    Dictionary<const Type*, Shared<BuffBase>> BuffDic;

    Ref<Player> TargetPlayer() const;

    /// Ends all running buffs.
    void Init(Ref<EntityBase> target);
    void Frame(float deltaTime);

    /// A running buff only lasts that much longer, and keeps its arguments. A type that is null or no buff is ignored.
    void AddBuff(const Type* buffType, float duration, List<Value> args = {}, List<Ref<SceneObject>> assets = {},
                 List<AnimationCurve> curves = {});
    /// Null unless it is running.
    Shared<BuffBase> GetBuff(const Type* buffType) const;
    bool HasBuff(const Type* buffType) const { return GetBuff(buffType) != nullptr; }
    void StopBuff(const Type* buffType);
    void StopAll();

    template <class TBuff>
    void AddBuff(float duration, List<Value> args = {}, List<Ref<SceneObject>> assets = {},
                 List<AnimationCurve> curves = {}) {
        AddBuff(&TypeOf<TBuff>(), duration, std::move(args), std::move(assets), std::move(curves));
    }
    template <class TBuff>
    Shared<TBuff> GetBuff() const {
        return GetBuff(&TypeOf<TBuff>()).template As<TBuff>();
    }
    template <class TBuff>
    bool HasBuff() const {
        return HasBuff(&TypeOf<TBuff>());
    }
    template <class TBuff>
    void StopBuff() {
        StopBuff(&TypeOf<TBuff>());
    }
};

}  // namespace Tavo::Game
