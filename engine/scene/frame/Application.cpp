/*
 * Keeps the program-wide flags for playing, pausing and quitting, and passes a pause or a quit on
 * to the components. Both go through one helper, which brackets the notifications as a frame of
 * the key-value store and then commits it. Quitting goes on from there to stop background work and
 * destroy the scene.
 */
#include "engine/scene/frame/Application.h"

#include "engine/platform/store/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/frame/Tasks.h"

namespace Tavo::inline Engine::Application {
namespace {

bool isPlaying = true;
bool isPaused = false;
bool isQuitRequested = false;
bool hasQuit = false;
bool isTearingDown = false;

/// What the components save in answer reaches the disk as one transaction.
template <class TNotify>
void NotifyAndCommit(TNotify notify) {
    KeyValueStore::BeginFrame();
    // The list is made beforehand, so a component may be gone by its turn if an earlier one
    // destroyed it.
    for (const Ref<Component>& component : Scene::FindAllOfType<Component>())
        if (component) component->Guarded([&] { notify(*component); });
    KeyValueStore::EndFrame();
    KeyValueStore::Commit();
}

}  // namespace

Multicast<void()> BeforeFirstScene;
Multicast<void()> AfterFirstScene;

bool IsPlaying() { return isPlaying; }
void SetPlaying(bool playing) { isPlaying = playing; }

void SetPaused(bool paused) {
    // The flag changes before the components are told, so IsPaused already gives them the new
    // answer.
    if (paused == std::exchange(isPaused, paused)) return;
    NotifyAndCommit([&](Component& component) { component.OnApplicationPause(paused); });
}

bool IsPaused() { return isPaused; }

void RequestQuit() { isQuitRequested = true; }
bool IsQuitRequested() { return isQuitRequested; }

void Quit() {
    if (std::exchange(hasQuit, true)) return;
    NotifyAndCommit([](Component& component) { component.OnApplicationQuit(); });
    // Set only after the components have answered, so they still read false in OnApplicationQuit.
    // Tasks stop before the scene goes, so no posted action runs after it.
    isTearingDown = true;
    Tasks::Stop();
    Scene::DestroyAll();
}

bool IsTearingDown() { return isTearingDown; }

}  // namespace Tavo::inline Engine::Application
