#pragma once

#include "engine/base/maths/Vector2Int.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Holds the frame rate by drawing the scene smaller when frames are slow, one step for each check.
class DynamicResolution : public EntityBaseOf<DynamicResolution> {
public:
    int TargetFps = 60;
    float CheckInterval = 1;  ///< Real seconds.
    /// How far below the target the rate must be for a step down.
    int TriggerDiff = 5;
    bool AllowUpgradeResolution = true;
    /// Sets `Active` at creation.
    bool AutoRun = false;
    bool Active = false;
    /// From best to cheapest. The heights are fitted to the screen's shape at creation.
    List<Vector2Int> DesignResolution{{1080, 1920}, {900, 1600}, {810, 1440}, {720, 1280}, {540, 960}, {480, 800}};

    Vector2Int ScreenResolution() const { return _screenResolution; }
    int CurrentRenderIndex() const { return _currentRenderIndex; }
    /// An index beyond either end is that end.
    void SetResolution(int index);

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<DynamicResolution>& type);

private:
    Vector2Int _screenResolution;
    int _currentRenderIndex = -1;
    float _checkTimer = 0;
};

}  // namespace Tavo::Game
