#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Game {

/// What the interface announces on the event bus, with the page or the tab's index as the argument.
enum class UIEvent { ShowPage = 10, HidePage = 20, SwitchTab = 30 };
TAVO_ENUM(UIEvent, ShowPage, HidePage, SwitchTab)

}  // namespace Tavo::Game
