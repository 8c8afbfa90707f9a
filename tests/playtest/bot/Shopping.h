#pragma once

#include <optional>

#include "engine/base/object/Ref.h"
#include "engine/base/object/Shared.h"

namespace Tavo::Game {
class ProductInfo;
class UpgradeInfo;
class WorldMapArea;
}  // namespace Tavo::Game

namespace Tavo::Playtest {

/// Something that coins can buy. One of the three is set.
struct Purchase {
    int Price = 0;
    Shared<Game::UpgradeInfo> Upgrade = {};
    Shared<Game::ProductInfo> Seed = {};
    Ref<Game::WorldMapArea> Area = {};
};

/// What the bot is saving up for, once it has the coins. That is the cheapest thing left, but it likes new land and new
/// crops more than their price, and a bigger store less.
std::optional<Purchase> AffordablePurchase();

/// The unlocked seed whose harvest is worth most, open orders counted; null when there is none.
Shared<Game::ProductInfo> BestSeed();

}  // namespace Tavo::Playtest
