#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Timers {
class TimerEvent;
}  // namespace Tavo::Timers

namespace Tavo::Game {

class UIAnimation;

/// The base of every page and widget. An override of a step calls the base first.
class UIBase : public EntityBase {
public:
    bool RefreshOnEnabled = false;  ///< Refreshes at the end of each frame in which it is enabled.
    bool AutoRefresh = false;       ///< Refreshes at intervals of real time while it is enabled.
    float AutoRefreshInterval = 1;
    Shared<Timers::TimerEvent> RefreshTimer;
    bool Interactable = false;  ///< What `CanInteractable` last answered.
    Ref<Game::UIAnimation> UIAnimation;

    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Init() { Refresh(false); }
    /// Brings what it shows up to date; `immediately` skips any transition.
    virtual void Refresh(bool immediately);
    virtual bool CanInteractable() { return true; }
    virtual void SetInteractable([[maybe_unused]] bool interactable) {}

    /// Activates the object, and plays the show animation if it has one.
    virtual void Show(Arguments args);
    /// Deactivates the object, after the hide animation if it has one.
    virtual void Hide();

    static void Describe(TypeBuilder<UIBase>& type);
};

}  // namespace Tavo::Game
