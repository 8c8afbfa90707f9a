#include "game/ui/pages/UIPage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "game/core/app/UIEvent.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void UIPage::OnCreated() {
    UIBase::OnCreated();
    RegisterButton();
}

void UIPage::Show(Arguments args) {
    UIBase::Show(args);
    PageSate = UIPageSate::Show;
    Dispatch(UIEvent::ShowPage, Ref<UIPage>(this));
}

void UIPage::Hide() {
    UIBase::Hide();
    PageSate = UIPageSate::Hide;
    Dispatch(UIEvent::HidePage, Ref<UIPage>(this));
}

void UIPage::RegisterButton() {
    if (BtnClose) BtnClose->OnClick.AddListener({this, &UIPage::Back});
}

void UIPage::Back() { UI()->Hide(Ref<UIPage>(this)); }

void UIPage::Describe(TypeBuilder<UIPage>& type) {
    type.Base<UIBase>().Field("BtnClose", &UIPage::BtnClose).Method("Back", &UIPage::Back);
}

}  // namespace Tavo::Game
