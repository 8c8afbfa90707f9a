/*
 * Calls Back on the current page, if there is one.
 */
#include "game/ui/buttons/UIButtonClose.h"

#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void UIButtonClose::OnClickImpl() {
    if (const auto page = UI()->Current) page->Back();
}

}  // namespace Tavo::Game
