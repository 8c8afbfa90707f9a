#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class UITweenPlayerHandler;

/// A widget's motion as it appears, disappears and answers the pointer.
class UIAnimation : public EntityBase {
public:
    using Handlers = List<Ref<UITweenPlayerHandler>>;

    Handlers AnimationList;

    bool IsCached = false;
    Handlers ControlList;
    Handlers ShowList;
    Handlers HideList;
    Handlers ShowHideList;
    Handlers TriggerList;
    float InTime = 0;
    float OutTime = 0;
    bool IsAnimating = false;
    RoutineHandle AnimationRoutine;

    void OnCreated() override;
    /// Takes the first pose of the show.
    void OnEnabled() override;

    /// For authors: fills `AnimationList` with the handlers below, and sets their animations to real time.
    void RefreshCache();
    /// Sorts the handlers into the other lists, the first time only.
    void Cache();
    void InitTriggerEvent();

    /// `onDone` runs after the longest handler, in real time and at least a frame later, unless another show or hide
    /// comes first. Hiding an inactive object is done at once.
    void Show(Action onDone = {});
    void Hide(Action onDone = {});
    /// A pending `onDone` still runs on time.
    void Pause();

    static void Describe(TypeBuilder<UIAnimation>& type);

private:
    void CompleteAfter(float seconds, Action onDone);
};

}  // namespace Tavo::Game
