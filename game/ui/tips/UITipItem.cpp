/*
 * Fills a tip's optional parts and sends it back to the "Tip" pool when its time is over. Each
 * method returns the tip itself, so that a caller can go on setting it after it is shown.
 */
#include "game/ui/tips/UITipItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/ui/tips/UITip.h"

namespace Tavo::Game {

Ref<UITip> UITipItem::UiTip() { return UITip::Ins(); }

Ref<UITipItem> UITipItem::Show() {
    // The delay is started on the tip layer, not on the tip, and holds its own reference to the
    // tip it will return.
    Extension::ExecuteDelay(
        UiTip(), [tip = Ref<UITipItem>(this)] { UITip::Pool()->DeSpawn(tip); }, Duration);
    return this;
}

Ref<UITipItem> UITipItem::Set(Shared<Sprite> icon) {
    if (Icon) Icon->SetSprite(std::move(icon));
    return this;
}

Ref<UITipItem> UITipItem::Set(std::string text) {
    if (Text) Text->SetContent(std::move(text));
    return this;
}

// Only the colour is set here. The text goes through the overload above, which makes its own check
// for a missing part.
Ref<UITipItem> UITipItem::Set(std::string text, Color color) {
    if (Text) Text->SetColor(color);
    return Set(std::move(text));
}

void UITipItem::Describe(TypeBuilder<UITipItem>& type) {
    type.Base<UIBase>()
        .Field("Icon", &UITipItem::Icon)
        .Field("Text", &UITipItem::Text)
        .Field("Duration", &UITipItem::Duration);
}

}  // namespace Tavo::Game
