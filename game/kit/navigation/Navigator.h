#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class Detector;

/// One probe direction, scored by every detector of the navigator.
class DetectorGroup : public Object {
public:
    Ref<EntityBase> Handler;  ///< Whose position and heading are probed.
    Vector3 Direction;
    /// The navigator's own, so that a detector added to it counts at once. Null until `Init`.
    const List<Shared<Detector>>* DetectorList = nullptr;

    /// The list must outlive the group.
    void Init(Ref<EntityBase> handler, Vector3 direction, const List<Shared<Detector>>& detectors);
    /// The sum of the weighted scores; 0 without detectors.
    float GetValue() const;
};

/// Works out a free way to go from a fan of probe directions around it, each weighted by its score. It moves nothing
/// itself: whatever moves the entity reads `Direction` and `Movable`.
class Navigator : public EntityBase {
public:
    /// Spread evenly round the vertical, the first along +z. Read once, at creation.
    int DetectorCount = 8;
    /// Whether it runs from each activation on.
    bool AutoRun = true;
    List<Shared<Detector>> DetectorList;
    Color DetectorColor{0, 1, 0, 1};
    Color DirectionColor{1, 0, 0, 1};

    List<Shared<DetectorGroup>> DetectorGroupList;
    Vector3 TargetValue;  ///< The probe directions, each times its score.
    Vector3 Direction;    ///< Along `TargetValue`, or zero when that is too short to have one.
    bool Movable = false;
    bool IsRunning = false;

    void Enable() { IsRunning = true; }
    void Disable() { IsRunning = false; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    /// Each frame while the game is being played and it runs.
    virtual void UpdateImpl();

    /// Draws the probes, and the way to go, into the debug lines.
    void OnDrawGuides() const;

    static void Describe(TypeBuilder<Navigator>& type);
};

}  // namespace Tavo::Game
