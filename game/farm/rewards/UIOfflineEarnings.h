#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Shows the time away and what it has earned. Both texts are optional.
class UIOfflineEarnings : public UIPageOf<UIOfflineEarnings> {
public:
    Ref<TextGraphic> TextTime;
    Ref<TextGraphic> TextValue;
    bool HasGetEarn = false;  ///< In this showing.

    void Show(Arguments args) override;
    /// The template binds its button to this.
    void GetEarn();

    static void Describe(TypeBuilder<UIOfflineEarnings>& type);
};

}  // namespace Tavo::Game
