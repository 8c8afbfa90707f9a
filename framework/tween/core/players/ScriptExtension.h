#pragma once

#include <optional>

#include "framework/tween/core/players/VeloraPlayer.h"

/// Finds the players on a script's object, or at and below it: `GetTweenAnimation…` gives the players themselves, and
/// `GetTweenData…` their animations. They may be chosen by the animation's `Identifier`, or by a test.
namespace Tavo::Velora::ScriptExtension {

using Identifier = std::optional<std::string_view>;
using PlayerTest = Delegate<bool(Ref<VeloraPlayer>)>;
using AnimationTest = Delegate<bool(Ref<TweenAnimation>)>;

Ref<VeloraPlayer> GetTweenAnimation(Ref<Script> script, Identifier identifier = {});
Ref<VeloraPlayer> GetTweenAnimationInChildren(Ref<Script> script, Identifier identifier = {});
List<Ref<VeloraPlayer>> GetTweenAnimations(Ref<Script> script, Identifier identifier = {});
List<Ref<VeloraPlayer>> GetTweenAnimations(Ref<Script> script, const PlayerTest& predicate);
List<Ref<VeloraPlayer>> GetTweenAnimationsInChildren(Ref<Script> script, Identifier identifier = {});
List<Ref<VeloraPlayer>> GetTweenAnimationsInChildren(Ref<Script> script, const PlayerTest& predicate);

Ref<TweenAnimation> GetTweenData(Ref<Script> script, Identifier identifier = {});
Ref<TweenAnimation> GetTweenDataInChildren(Ref<Script> script, Identifier identifier = {});
List<Ref<TweenAnimation>> GetTweenDatas(Ref<Script> script, Identifier identifier = {});
List<Ref<TweenAnimation>> GetTweenDatas(Ref<Script> script, const AnimationTest& predicate);
List<Ref<TweenAnimation>> GetTweenDatasInChildren(Ref<Script> script, Identifier identifier = {});
List<Ref<TweenAnimation>> GetTweenDatasInChildren(Ref<Script> script, const AnimationTest& predicate);

}  // namespace Tavo::Velora::ScriptExtension
