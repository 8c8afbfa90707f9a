#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/runtime/reflection/TypeReference.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "game/core/view/CameraManager.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/pages/UIPageOf.h"

namespace Tavo::Game {

/// A page that is one step of a guided run of pages. Shown, it switches the camera, plays its enter tweens and
/// watches, while the game is playing, for its step to be complete; then it plays its completion tweens and offers
/// the button to the next step, which plays its exit tweens and shows the page of `Type`.
///
/// By default a step completes in its first playing frame, and its button comes a frame later, since each frame
/// looks at the button before it looks for completion.
template <class T>
class UIPhase : public UIPageOf<T> {
public:
    Ref<Button> BtnNextPhase;        ///< Optional; hidden while the step runs.
    Reflection::TypeReference Type;  ///< The page of the next step.
    std::string SwitchCamera;        ///< The camera's key on entering; empty keeps the camera.
    List<Ref<Velora::VeloraPlayer>> EnterTweenList;
    List<Ref<Velora::VeloraPlayer>> CompleteTweenList;
    List<Ref<Velora::VeloraPlayer>> ExitTweenList;
    bool IsCompleted = false;

    void OnCreated() override {
        UIPageOf<T>::OnCreated();
        if (BtnNextPhase) BtnNextPhase->OnClick.AddListener({this, [this] { NextPhase(); }});
    }

    void Show(Arguments args) override {
        UIPageOf<T>::Show(args);
        if (BtnNextPhase) BtnNextPhase->GetSceneObject()->SetActive(false);
        Enter();
    }

    virtual void Enter() {
        if (!SwitchCamera.empty()) this->Camera()->Switch(SwitchCamera);
        IsCompleted = false;
        PlayAll(EnterTweenList);
        OnEnter();
    }

    virtual void Complete() {
        IsCompleted = true;
        PlayAll(CompleteTweenList);
        OnComplete();
    }

    virtual void Exit() {
        PlayAll(ExitTweenList);
        OnExit();
    }

    /// Throws, before the step exits, when `Type` names no class.
    virtual void NextPhase() {
        const Engine::Type* next = Type.Type();
        if (!next) throw ArgumentError("The next step's page is unknown: " + Type.TypeName);
        Exit();
        this->UI()->Show(*next, {});
    }

    void OnFrame() override {
        UIPageOf<T>::OnFrame();
        if (!this->IsGaming()) return;
        const bool isComplete = CheckComplete();
        if (BtnNextPhase && CheckCanEnterNextPhase()) BtnNextPhase->GetSceneObject()->SetActive(true);
        if (isComplete && !IsCompleted) Complete();
        OnUpdate(this->DeltaTime());
    }

    virtual bool CheckComplete() { return true; }
    virtual bool CheckCanEnterNextPhase() { return IsCompleted; }

    static void Describe(TypeBuilder<UIPhase>& type) {
        type.template Base<UIPage>()
            .Field("BtnNextPhase", &UIPhase::BtnNextPhase)
            .Field("Type", &UIPhase::Type)
            .Field("SwitchCamera", &UIPhase::SwitchCamera)
            .Field("EnterTweenList", &UIPhase::EnterTweenList)
            .Field("CompleteTweenList", &UIPhase::CompleteTweenList)
            .Field("ExitTweenList", &UIPhase::ExitTweenList)
            .Method("NextPhase", &UIPhase::NextPhase);
    }

protected:
    virtual void OnEnter() = 0;
    virtual void OnComplete() {}
    virtual void OnExit() = 0;
    virtual void OnUpdate(float deltaTime) = 0;

private:
    static void PlayAll(const List<Ref<Velora::VeloraPlayer>>& players) {
        for (const Ref<Velora::VeloraPlayer>& player : players) Velora::PlayForward(player);
    }
};

}  // namespace Tavo::Game
