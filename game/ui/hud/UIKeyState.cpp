/*
 * Shows the saved key count by switching on that many markers from the start of the row. Enabling
 * waits for the save to exist before it refreshes; each frame then compares the saved count with
 * the cached one and refreshes on a difference.
 */
#include "game/ui/hud/UIKeyState.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

void UIKeyState::OnEnabled() {
    UIBase::OnEnabled();
    Extension::ExecuteWhen(this, {this, &UIKeyState::RefreshKey}, [] { return static_cast<bool>(Save()); });
}

void UIKeyState::OnFrame() {
    UIBase::OnFrame();
    if (Save()->Key.Value() != _value) RefreshKey();
}

void UIKeyState::Refresh(bool immediately) {
    UIBase::Refresh(immediately);
    RefreshKey();
}

void UIKeyState::RefreshKey() {
    _value = Save()->Key.Value();
    // A count of 2 lights markers 0 and 1.
    for (int i = 0; i < Keys.Count(); ++i) Keys[i]->SetActive(i < _value);
}

void UIKeyState::Describe(TypeBuilder<UIKeyState>& type) {
    type.Base<UIBase>().Field("Keys", &UIKeyState::Keys).Method("RefreshKey", &UIKeyState::RefreshKey);
}

}  // namespace Tavo::Game
