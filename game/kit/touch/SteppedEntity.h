#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

enum class StepMode { Frame, LateFrame, PhysicsStep };
TAVO_ENUM(StepMode, Frame, LateFrame, PhysicsStep)

/// An entity whose work runs in the engine step that its author chooses.
class SteppedEntity : public EntityBase {
public:
    StepMode UpdateMode = StepMode::Frame;

    void OnFrame() override {
        if (UpdateMode == StepMode::Frame) UpdateImpl(DeltaTime());
    }
    void OnLateFrame() override {
        if (UpdateMode == StepMode::LateFrame) UpdateImpl(DeltaTime());
    }
    void OnPhysicsStep() override {
        if (UpdateMode == StepMode::PhysicsStep) UpdateImpl(FixedDeltaTime());
    }
    virtual void UpdateImpl(float deltaTime) = 0;

    static void Describe(TypeBuilder<SteppedEntity>& type);
};

}  // namespace Tavo::Game
