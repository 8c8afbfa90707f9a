/*
 * Puts a buff manager on the player as a component and passes its operations on, by runtime type
 * or by template argument.
 */
#pragma once

#include "game/kit/buffs/BuffManager.h"
#include "game/kit/player/PlayerBase.h"

namespace Tavo::Game {

/// The player's buffs, whose time runs only while the game is being played. See BuffManager for the operations.
class PlayerBuff : public PlayerBase {
public:
    // The field bears its class's name, so the type needs the `Game::` prefix.
    Game::BuffManager BuffManager;

    // Binding the manager also ends whatever buffs are still running.
    void InitComponent() override;
    void OnFrame() override;

    void AddBuff(const Type* buffType, float duration, List<Value> args = {}, List<Ref<SceneObject>> assets = {},
                 List<AnimationCurve> curves = {});
    // Null also for a buff that has ended, though its instance is kept.
    Shared<BuffBase> GetBuff(const Type* buffType) const { return BuffManager.GetBuff(buffType); }
    bool HasBuff(const Type* buffType) const { return BuffManager.HasBuff(buffType); }
    void StopBuff(const Type* buffType) { BuffManager.StopBuff(buffType); }
    void StopAll() { BuffManager.StopAll(); }

    // Goes straight to the manager's template, not through the overload above, so a change to one
    // does not reach the other.
    template <class TBuff>
    void AddBuff(float duration, List<Value> args = {}, List<Ref<SceneObject>> assets = {},
                 List<AnimationCurve> curves = {}) {
        BuffManager.AddBuff<TBuff>(duration, std::move(args), std::move(assets), std::move(curves));
    }
    template <class TBuff>
    Shared<TBuff> GetBuff() const {
        return BuffManager.GetBuff<TBuff>();
    }
    template <class TBuff>
    bool HasBuff() const {
        return BuffManager.HasBuff<TBuff>();
    }
    template <class TBuff>
    void StopBuff() {
        BuffManager.StopBuff<TBuff>();
    }
};

}  // namespace Tavo::Game
