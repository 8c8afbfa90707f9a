#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// The numbers of the tutorial's named steps.
namespace GuideKeyDefine {

inline constexpr int LaunchGame = 0;
inline constexpr int GoToSell = 1;
inline constexpr int GoToBuySeed = 2;
inline constexpr int SelectSeed = 3;
inline constexpr int GoToSeed = 4;
inline constexpr int GoToOrder = 5;

inline constexpr std::pair<std::string_view, int> Names[] = {{"LaunchGame", LaunchGame},   {"GoToSell", GoToSell},
                                                             {"GoToBuySeed", GoToBuySeed}, {"SelectSeed", SelectSeed},
                                                             {"GoToSeed", GoToSeed},       {"GoToOrder", GoToOrder}};

/// The same as texts, for an authoring tool.
List<DropdownItem> GetDefineKeys();

}  // namespace GuideKeyDefine

}  // namespace Tavo::Game
