#pragma once

#include "engine/base/containers/List.h"
#include "game/core/entity/EntityBase.h"

/// The names of the states that the player's animator controllers hold.
namespace Tavo::Game::AnimatorDefine {

inline constexpr const char* Idle = "Idle";
inline constexpr const char* Walk = "Walt";  // The controllers were authored with this spelling.
inline constexpr const char* Run = "Run";
inline constexpr const char* Jump = "Jump";
inline constexpr const char* Drop = "Drop";
inline constexpr const char* SlideStart = "SlideStart";
inline constexpr const char* SlideEnd = "SlideEnd";
inline constexpr const char* Attack = "Attack";
inline constexpr const char* Hit = "Hit";
inline constexpr const char* Win = "Win";
inline constexpr const char* Lose = "Lose";
inline constexpr const char* Die = "Die";

/// Each name under its constant's, for an authoring tool's drop-down.
List<DropdownItem> GetDefineKeys();

}  // namespace Tavo::Game::AnimatorDefine
