/*
 * Keeps a button and two optional objects in step with whether a rewarded video is ready, and asks
 * for one on a click. Each outcome runs the derived class's handler and then Refresh, which ends
 * in RefreshRv.
 */
#include "game/ui/buttons/UIRvButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/SDKUtil.h"

namespace Tavo::Game {

void UIRvButton::OnCreated() {
    UIBase::OnCreated();
    // Button is required, unlike the two objects: it is used here and in RefreshRv without a test.
    Button->OnClick.AddListener({this, &UIRvButton::OnClick});
}

void UIRvButton::OnEnabled() {
    Counter = 0;
    UIBase::OnEnabled();
}

void UIRvButton::Refresh(bool immediately) {
    UIBase::Refresh(immediately);
    RefreshRv();
}

bool UIRvButton::IsReady() { return SDKUtil::IsRewardVideoReady(RvKey); }

void UIRvButton::RefreshRv() {
    // Asked once, so that the button and both objects show the same answer.
    const bool isReady = IsReady();
    Button->SetInteractable(isReady);
    if (RvActiveObj) RvActiveObj->SetActive(isReady);
    if (RvDisableObj) RvDisableObj->SetActive(!isReady);
}

void UIRvButton::OnClick() {
    // Asked again, since readiness may have changed after the refresh that enabled the button.
    if (!IsReady()) return;
    ++Counter;
    SDKUtil::RewardVideo(RvKey,
                         {this,
                          [this] {
                              OnRvSuccess();
                              Refresh(false);
                          }},
                         {this, [this] {
                              OnRvFail();
                              Refresh(false);
                          }});
}

void UIRvButton::Describe(TypeBuilder<UIRvButton>& type) {
    type.Base<UIBase>()
        .Field("RvKey", &UIRvButton::RvKey)
        .Field("RvActiveObj", &UIRvButton::RvActiveObj)
        .Field("RvDisableObj", &UIRvButton::RvDisableObj)
        .Field("Button", &UIRvButton::Button)
        .Method("OnClick", &UIRvButton::OnClick);
}

}  // namespace Tavo::Game
