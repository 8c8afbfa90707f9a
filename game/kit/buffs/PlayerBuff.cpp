/*
 * Ties a buff manager to the player's life cycle: it is bound when the component initialises, then
 * advanced with the component's own delta time during play.
 */
#include "game/kit/buffs/PlayerBuff.h"

#include "game/kit/player/Player.h"

namespace Tavo::Game {

void PlayerBuff::InitComponent() { BuffManager.Init(Self); }

void PlayerBuff::OnFrame() {
    if (IsGaming()) BuffManager.Frame(DeltaTime());
}

void PlayerBuff::AddBuff(const Type* buffType, float duration, List<Value> args, List<Ref<SceneObject>> assets,
                         List<AnimationCurve> curves) {
    BuffManager.AddBuff(buffType, duration, std::move(args), std::move(assets), std::move(curves));
}

}  // namespace Tavo::Game
