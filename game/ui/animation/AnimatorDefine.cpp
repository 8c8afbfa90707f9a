/*
 * Pairs each constant's name with its value. The two differ for Walk, whose label is "Walk" and
 * whose value is "Walt".
 */
#include "game/ui/animation/AnimatorDefine.h"

namespace Tavo::Game {

List<DropdownItem> AnimatorDefine::GetDefineKeys() {
    return {{"Idle", Idle},         {"Walk", Walk},     {"Run", Run},
            {"Jump", Jump},         {"Drop", Drop},     {"SlideStart", SlideStart},
            {"SlideEnd", SlideEnd}, {"Attack", Attack}, {"Hit", Hit},
            {"Win", Win},           {"Lose", Lose},     {"Die", Die}};
}

}  // namespace Tavo::Game
