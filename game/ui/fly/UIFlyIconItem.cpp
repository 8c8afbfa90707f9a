/*
 * A flying icon's text label, which may be absent; Init blanks it so that a reused icon shows no
 * earlier text.
 */
#include "game/ui/fly/UIFlyIconItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/TextGraphic.h"

namespace Tavo::Game {

void UIFlyIconItem::Init() {
    UIBase::Init();
    SetValue("");
}

void UIFlyIconItem::SetValue(const std::string& value) {
    if (Value) Value->SetContent(value);
}

void UIFlyIconItem::Describe(TypeBuilder<UIFlyIconItem>& type) {
    type.Base<UIBase>().Field("Value", &UIFlyIconItem::Value);
}

}  // namespace Tavo::Game
