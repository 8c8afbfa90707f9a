/*
 * Lists the `Names` table for a dropdown, each name paired with its number as decimal text.
 */
#include "game/farm/guide/GuideKeyDefine.h"

namespace Tavo::Game {

List<DropdownItem> GuideKeyDefine::GetDefineKeys() {
    List<DropdownItem> keys;
    for (const auto& [name, number] : Names) keys.Add({std::string(name), std::to_string(number)});
    return keys;
}

}  // namespace Tavo::Game
