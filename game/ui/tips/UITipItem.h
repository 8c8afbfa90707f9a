#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Image;
class Sprite;
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class UITip;

/// A floating text or icon. Its setters skip a part that it lacks, and chain: `ShowTip(at)->Set(icon)->Set("+5")`.
class UITipItem : public UIBase {
public:
    Ref<Image> Icon;
    Ref<TextGraphic> Text;
    float Duration = 0;  ///< In game time.

    static Ref<UITip> UiTip();

    using UIBase::Show;
    /// Starts the time after which it goes back to its pool.
    Ref<UITipItem> Show();

    Ref<UITipItem> Set(Shared<Sprite> icon);
    Ref<UITipItem> Set(std::string text);
    Ref<UITipItem> Set(std::string text, Color color);

    static void Describe(TypeBuilder<UITipItem>& type);
};

}  // namespace Tavo::Game
