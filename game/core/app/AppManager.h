#pragma once

#include "framework/runtime/reflection/TypeReference.h"
#include "game/core/app/GamePhaseType.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class GamePhaseHandler;

/// Shows the loading page, starts the first level when loading ends, and from then on runs one game phase at a time.
class AppManager : public EntityBaseOf<AppManager> {
public:
    /// The class of the phase that every level starts in.
    Reflection::TypeReference LaunchPhase;
    /// The object whose own components are the phase handlers.
    Ref<Transform> Handler;

    /// The one that the user controls, among all of the level.
    Ref<Game::Player> Player;
    List<Ref<Game::Player>> PlayerList;

    GamePhaseType GamePhase = GamePhaseType::None;
    Ref<GamePhaseHandler> CurrentPhase;
    Dictionary<GamePhaseType, Ref<GamePhaseHandler>> PhaseDic;
    Dictionary<const Type*, Ref<GamePhaseHandler>> PhaseTypeDic;
    /// The handlers that were there at the start.
    List<Ref<GamePhaseHandler>> PhaseList;

    Ref<GameState> State() const { return _state; }

    /// Ends loading. The publisher's start-up calls it once, and nothing else does.
    virtual void OnLoadComplete();
    virtual void StartApp();
    /// Forgets the times of the last run.
    void Init();

    /// Exits the current phase and enters this one, even if they are the same.
    void Enter(Ref<GamePhaseHandler> nextPhase, Arguments args = {});
    void Enter(const Type& phaseType, Arguments args = {}) { Enter(Get(phaseType), args); }
    /// Throws MissingKeyError, and changes nothing, when no handler has that type.
    void Enter(GamePhaseType gamePhaseType, Arguments args = {}) { Enter(PhaseDic[gamePhaseType], args); }
    template <class T>
    void Enter(Arguments args = {}) {
        Enter(TypeOf<T>(), args);
    }

    /// The handler of that class, added if it is missing. A component of a class that is no phase handler is added
    /// too, and null is answered.
    Ref<GamePhaseHandler> Get(const Type& type);
    template <class T>
    Ref<T> Get() {
        return Get(TypeOf<T>()).template As<T>();
    }

    void OnStarted() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<AppManager>& type);

private:
    void Register(Ref<GamePhaseHandler> handler);

    Ref<GameState> _state;
};

}  // namespace Tavo::Game
