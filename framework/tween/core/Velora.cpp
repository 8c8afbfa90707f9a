/*
 * Creates pooled animations and stops or finds those that the manager is playing. The searches all
 * walk the manager's `PlayingList`, and find nothing when there is no manager.
 */
#include "framework/tween/core/Velora.h"

#include "framework/tween/core/manager/VeloraManager.h"

namespace Tavo::Velora {
namespace {

// The empty list is static because a reference to it is returned.
const VeloraManager::Animations& PlayingAnimations() {
    static const VeloraManager::Animations none;
    const auto manager = VeloraManager::Ins();
    return manager ? manager->PlayingList : none;
}

}  // namespace

Ref<TweenAnimation> CreateTweenAnimation() {
    // A pooled animation may carry its last user's settings, hence the `Reset`. That leaves
    // `ControlMode` alone, so it is set here; `DeSpawn` relies on it to return the animation to
    // the pool.
    const auto animation = VeloraPool::Spawn<TweenAnimation>();
    animation->Reset();
    animation->ControlMode = TweenControlMode::TweenManager;
    return animation;
}

void StopAll() {
    for (const auto& animation : PlayingAnimations()) animation->Stop();
}

void StopWithOwner(Ref<Object> owner) {
    for (const auto& animation : GetWithOwner(owner)) animation->Stop();
}

// A null owner matches the animations that have none, as `Reset` leaves them.
List<Ref<TweenAnimation>> GetWithOwner(Ref<Object> owner) {
    List<Ref<TweenAnimation>> owned;
    for (const auto& animation : PlayingAnimations())
        if (animation->Owner == owner) owned.Add(animation);
    return owned;
}

void StopWhere(const std::function<bool(const Tweener&)>& test) {
    for (const auto& animation : PlayingAnimations())
        for (const auto& tweener : animation->TweenerList)
            if (test(*tweener)) Stop(tweener);
}

}  // namespace Tavo::Velora
