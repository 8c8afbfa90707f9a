#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Image;
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// The strip of five level numbers that holds the saved level, between the icons of this environment and the next.
class UIGameProgress : public UIBase {
public:
    Ref<Image> Current;
    Ref<Image> Next;
    Ref<Image> Progress;
    Ref<TextGraphic> Text1;
    Ref<TextGraphic> Text2;
    Ref<TextGraphic> Text3;
    Ref<TextGraphic> Text4;
    Ref<TextGraphic> Text5;

    /// 1 for levels 1 to 5, 6 for levels 6 to 10, and so on.
    int GameProgressStartLevelIndex();

    void Init() override;

    static void Describe(TypeBuilder<UIGameProgress>& type);
};

}  // namespace Tavo::Game
