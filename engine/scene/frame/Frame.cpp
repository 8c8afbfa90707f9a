/*
 * Drives one frame from start to end, in a fixed order that the other systems rely on. Component
 * steps come from the step lists, routines from their queues, and the work of other systems from
 * subscribers sorted by stage. The clock and input move first, and everything lies within one
 * frame of the key-value store.
 */
#include "engine/scene/frame/Frame.h"

#include <map>

#include "engine/base/Logger.h"
#include "engine/platform/input/Input.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/frame/StepList.h"
#include "engine/scene/frame/Tasks.h"
#include "engine/scene/frame/Time.h"
#include "engine/scene/routines/RoutineRun.h"

namespace Tavo::inline Engine::Frame {
namespace {

// Entries of one stage keep the order in which they subscribed. Adding one leaves iterators valid,
// so work may subscribe more while a stage runs.
std::multimap<FrameStage, Action> subscribers;

void RunStage(FrameStage stage) {
    for (auto at = subscribers.lower_bound(stage); at != subscribers.end() && at->first == stage; ++at) {
        try {
            // Expired work is passed over but stays in the map.
            if (!at->second.IsExpired()) at->second();
        } catch (const std::exception& error) {
            Logger::Exception(error);
        }
    }
}

}  // namespace

void Subscribe(FrameStage stage, Action work) { subscribers.emplace(stage, std::move(work)); }

void Run(float seconds) {
    KeyValueStore::BeginFrame();
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    RunStage(FrameStage::PointerEvents);
    Tasks::RunPosted();
    StepList::Of(ComponentStep::Started).Run();

    // Runs no times, once or several times a frame: with nothing left over from before, 0.05
    // seconds of game time give two steps of 0.02, and the rest is carried over.
    while (Time::NextPhysicsStep()) {
        StepList::Of(ComponentStep::PhysicsStep).Run();
        RunStage(FrameStage::Simulation);
        RoutineRun::ResumeAll(RoutineQueue::PhysicsStep);
    }

    StepList::Of(ComponentStep::Frame).Run();
    RoutineRun::ResumeAll(RoutineQueue::Frame);
    RunStage(FrameStage::Animation);
    StepList::Of(ComponentStep::LateFrame).Run();
    for (const auto stage : {FrameStage::Cameras, FrameStage::Effects, FrameStage::Layout, FrameStage::Drawing})
        RunStage(stage);

    RoutineRun::ResumeAll(RoutineQueue::EndOfFrame);
    // Comes after the end-of-frame routines, so they can still reach what was destroyed during
    // this frame.
    Scene::CollectDestroyed();
    RunStage(FrameStage::Saving);
    KeyValueStore::EndFrame();
}

}  // namespace Tavo::inline Engine::Frame
