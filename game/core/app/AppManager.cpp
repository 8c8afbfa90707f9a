/*
 * Leads the game from loading into its phases. Every handler is kept in two tables, by phase value
 * and by exact class, because Enter accepts either; Register fills both. OnFrame then updates
 * whichever handler was entered last.
 */
#include "game/core/app/AppManager.h"

#include "framework/extension/scene/SceneObjectExtension.h"
#include "game/ads/SDKUtil.h"
#include "game/core/app/GamePhaseHandler.h"
#include "game/core/app/GameState.h"
#include "game/core/level/LevelManager.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/screens/UILoading.h"

namespace Tavo::Game {

void AppManager::OnStarted() {
    Time::SetTimeScale(1);
    GamePhase = GamePhaseType::None;
    CurrentPhase = nullptr;
    _state = GetComponent<GameState>();

    PhaseList = Handler->GetComponents<GamePhaseHandler>();
    // Emptied before registering, so that no handler of an earlier start stays behind.
    PhaseDic.Clear();
    PhaseTypeDic.Clear();
    for (const Ref<GamePhaseHandler>& handler : PhaseList) Register(handler);

    UI()->Show<UILoading>();
}

void AppManager::OnFrame() {
    // Null during loading, until the first phase is entered.
    if (CurrentPhase) CurrentPhase->UpdateImpl();
}

void AppManager::OnLoadComplete() {
    SDKUtil::Init();
    // Sent before StartApp, so that Launch comes ahead of everything the first level announces.
    Dispatch(GameEvent::Launch);
    StartApp();
}

void AppManager::StartApp() { Level()->LevelStart(); }

// Needs OnStarted to have run, which finds the state component.
void AppManager::Init() { _state->Init(); }

void AppManager::Enter(Ref<GamePhaseHandler> nextPhase, Arguments args) {
    if (CurrentPhase) CurrentPhase->Exit();
    GamePhase = nextPhase->Type();
    CurrentPhase = nextPhase;
    // Must stay last, because a phase may enter another from its own Enter, as GameStart does with
    // GamePlay. The inner call then finds GameStart current, exits it and sets GamePlay, and
    // nothing here overwrites that on the way back.
    nextPhase->Enter(args);
}

Ref<GamePhaseHandler> AppManager::Get(const Type& type) {
    // Keyed by exact class, so a request by a base class misses here and goes on to the component
    // search.
    if (const auto* known = PhaseTypeDic.Find(&type)) return *known;
    // Any component is looked for or added, as asked; only a phase handler is answered.
    if (!type.IsA(TypeOf<Component>())) return nullptr;
    const auto handler = Extension::GetOrAddComponent(Handler, type).As<GamePhaseHandler>();
    if (!handler) return nullptr;
    // Asking by a base class finds a handler that is registered already.
    if (!PhaseTypeDic.ContainsKey(&handler->GetType())) Register(handler);
    return handler;
}

void AppManager::Register(Ref<GamePhaseHandler> handler) {
    PhaseDic.Add(handler->Type(), handler);
    PhaseTypeDic.Add(&handler->GetType(), handler);
}

void AppManager::Describe(TypeBuilder<AppManager>& type) {
    type.Base<EntityBase>()
        .Field("LaunchPhase", &AppManager::LaunchPhase, Reflection::TypeReferenceAttribute{TypeOf<GamePhaseHandler>()})
        .Field("Handler", &AppManager::Handler);
}

}  // namespace Tavo::Game
