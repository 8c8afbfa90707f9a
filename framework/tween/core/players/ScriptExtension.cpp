/*
 * Looks up players through the script's component queries and narrows them with a test. An
 * identifier is first turned into such a test, so both ways of choosing share one filter. The
 * versions that return animations map the players found, and the single-result versions take the
 * front of the full list.
 */
#include "framework/tween/core/players/ScriptExtension.h"

namespace Tavo::Velora::ScriptExtension {
namespace {

template <class T>
Ref<T> First(const List<Ref<T>>& items) {
    // Finding nothing gives null, not an error.
    return items.IsEmpty() ? nullptr : items.Front();
}

template <class T>
List<Ref<T>> Passing(List<Ref<T>> items, const Delegate<bool(Ref<T>)>& test) {
    // `items` is the function's own copy, so it can be filtered in place. An empty test keeps
    // everything.
    if (test) items.RemoveAll([&](Ref<T> item) { return !test(item); });
    return items;
}

PlayerTest Named(Identifier identifier) {
    // Without an identifier every player passes. The lambda holds only a view of the text, so the
    // test must not outlive the caller's string; here it is used up within the call.
    return
        [identifier](Ref<VeloraPlayer> player) { return !identifier || player->Animation->Identifier == identifier; };
}

List<Ref<TweenAnimation>> AnimationsOf(const List<Ref<VeloraPlayer>>& players) {
    List<Ref<TweenAnimation>> animations;
    // Order and count match the players, so one without an animation yields a null entry.
    for (const auto& player : players) animations.Add(player->Animation);
    return animations;
}

}  // namespace

Ref<VeloraPlayer> GetTweenAnimation(Ref<Script> script, Identifier identifier) {
    return First(GetTweenAnimations(script, identifier));
}

List<Ref<VeloraPlayer>> GetTweenAnimations(Ref<Script> script, Identifier identifier) {
    // `Named` returns a `PlayerTest`, which selects the overload below instead of calling this one
    // again.
    return GetTweenAnimations(script, Named(identifier));
}

List<Ref<VeloraPlayer>> GetTweenAnimations(Ref<Script> script, const PlayerTest& predicate) {
    return Passing(script->GetComponents<VeloraPlayer>(), predicate);
}

Ref<TweenAnimation> GetTweenData(Ref<Script> script, Identifier identifier) {
    return First(GetTweenDatas(script, identifier));
}

List<Ref<TweenAnimation>> GetTweenDatas(Ref<Script> script, Identifier identifier) {
    return AnimationsOf(GetTweenAnimations(script, identifier));
}

List<Ref<TweenAnimation>> GetTweenDatas(Ref<Script> script, const AnimationTest& predicate) {
    // With no second argument this calls the identifier overload, which yields all the animations
    // for the predicate to judge.
    return Passing(GetTweenDatas(script), predicate);
}

Ref<VeloraPlayer> GetTweenAnimationInChildren(Ref<Script> script, Identifier identifier) {
    return First(GetTweenAnimationsInChildren(script, identifier));
}

List<Ref<VeloraPlayer>> GetTweenAnimationsInChildren(Ref<Script> script, Identifier identifier) {
    return GetTweenAnimationsInChildren(script, Named(identifier));
}

List<Ref<VeloraPlayer>> GetTweenAnimationsInChildren(Ref<Script> script, const PlayerTest& predicate) {
    // Differs from `GetTweenAnimations` only in the component query, which also reaches below the
    // script's object.
    return Passing(script->GetComponentsInChildren<VeloraPlayer>(), predicate);
}

Ref<TweenAnimation> GetTweenDataInChildren(Ref<Script> script, Identifier identifier) {
    return First(GetTweenDatasInChildren(script, identifier));
}

List<Ref<TweenAnimation>> GetTweenDatasInChildren(Ref<Script> script, Identifier identifier) {
    // Filtering happens on the players, before they are mapped to their animations.
    return AnimationsOf(GetTweenAnimationsInChildren(script, identifier));
}

List<Ref<TweenAnimation>> GetTweenDatasInChildren(Ref<Script> script, const AnimationTest& predicate) {
    return Passing(GetTweenDatasInChildren(script), predicate);
}

}  // namespace Tavo::Velora::ScriptExtension
