/*
 * Fetches the key of a named group's current variant through the settings instance.
 */
#include "game/ads/ab/ABTestValueReference.h"

#include "game/ads/ab/ABTestSetting.h"

namespace Tavo::Game {

std::string CurrentABTestKey(const std::string& groupKey) {
    return ABTestSetting::Ins()->GetGroup(groupKey)->CurrentKey();
}

}  // namespace Tavo::Game
