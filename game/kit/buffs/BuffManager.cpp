/*
 * Creates each buff on first use, keeps it in a list for the frame loop and in a dictionary for
 * lookup, and restarts that same instance later.
 */
#include "game/kit/buffs/BuffManager.h"

#include "game/kit/player/Player.h"

namespace Tavo::Game {

Ref<Player> BuffManager::TargetPlayer() const { return Target.As<Player>(); }

void BuffManager::Init(Ref<EntityBase> target) {
    Target = target;
    StopAll();
}

// The loops go by position, because a buff may add another.

void BuffManager::Frame(float deltaTime) {
    for (int i = 0; i < BuffList.Count(); ++i)
        if (BuffList[i]->Active) BuffList[i]->Frame(deltaTime);
}

void BuffManager::StopAll() {
    for (int i = 0; i < BuffList.Count(); ++i) BuffList[i]->End();
}

void BuffManager::AddBuff(const Type* buffType, float duration, List<Value> args, List<Ref<SceneObject>> assets,
                          List<AnimationCurve> curves) {
    if (!buffType || !buffType->IsA(TypeOf<BuffBase>())) return;
    if (!BuffDic.ContainsKey(buffType)) {
        const auto created = buffType->Create().As<Shared<BuffBase>>();
        created->Target = Target;
        BuffDic.Add(buffType, created);
        BuffList.Add(created);
    }

    // This holds its own reference, since `Start` may add another buff and so change the
    // dictionary.
    const Shared<BuffBase> buff = BuffDic[buffType];
    // A buff of 5 seconds with 3 left that gets 4 more has a duration of 9 and 7 left; its timer
    // runs on.
    if (buff->Active)
        buff->Duration += duration;
    else
        buff->Start(duration, std::move(args), std::move(assets), std::move(curves));
}

Shared<BuffBase> BuffManager::GetBuff(const Type* buffType) const {
    const auto* buff = BuffDic.Find(buffType);
    return buff && (*buff)->Active ? *buff : nullptr;
}

void BuffManager::StopBuff(const Type* buffType) {
    if (const auto buff = GetBuff(buffType)) buff->End();
}

}  // namespace Tavo::Game
