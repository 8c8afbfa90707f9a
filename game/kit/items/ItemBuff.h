#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "framework/runtime/reflection/TypeReference.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Gives the player a buff, whose arguments are the three lists.
class ItemBuff : public ItemBaseOf<Player> {
public:
    Reflection::TypeReference Type;  ///< The buff's class.
    float Duration = 1;
    List<float> Args;
    List<Ref<SceneObject>> Assets;
    List<AnimationCurve> Curves;

    static void Describe(TypeBuilder<ItemBuff>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
};

}  // namespace Tavo::Game
