#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Image;
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// The level's number and the next one's, the player's points in the colour of its rank, and a bar of its way along
/// the level's path that eases after it. Without a player only the numbers are shown.
class UIRunnerProgress : public UIBase {
public:
    Ref<TextGraphic> TextCurrent;
    Ref<TextGraphic> TextNext;
    Ref<Image> Progress;  ///< Filled.
    Ref<Image> ProgressIndicator;
    Ref<TextGraphic> TextPoint;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<UIRunnerProgress>& type);

private:
    Ref<RectTransform> _barRect;
    Ref<RectTransform> _indicatorRect;
};

}  // namespace Tavo::Game
