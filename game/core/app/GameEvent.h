#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Game {

/// What the game announces on the event bus. Authored data relies on the numbers.
enum class GameEvent {
    LoadData = 0,   ///< The level's upgrade tables are loaded; its map, items and players are not yet set up.
    LoadLevel = 1,  ///< The level is whole.
    NextLevel = 3,
    RetryLevel = 4,

    Ready = 10,
    Start = 20,
    Pause = 30,
    Endless = 40,
    Reward = 50,
    Win = 60,
    Lose = 70,

    Upgrade = 1000,

    CompleteGuide = 10000,
    SelectSeed = 10001,
    SellProduct = 10002,
    OpenShop = 10003,
    CreatePlant = 10004,
    OpenOrder = 10005,

    SwitchCamera = 20000,  ///< With the view's key, its follow target and its look-at target.
    Launch = 999999,       ///< Loading has ended, and the first level is about to start.
};
TAVO_ENUM(GameEvent, LoadData, LoadLevel, NextLevel, RetryLevel, Ready, Start, Pause, Endless, Reward, Win, Lose,
          Upgrade, CompleteGuide, SelectSeed, SellProduct, OpenShop, CreatePlant, OpenOrder, SwitchCamera, Launch)

}  // namespace Tavo::Game
