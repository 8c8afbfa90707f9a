#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Where a distance along a path leads.
struct PathPlace {
    bool IsPastEnd = false;
    Vector3 Position;        ///< The path's end, once that is passed.
    float RestDistance = 0;  ///< How far beyond the end.
};

/// One lane through a level block. Points are in world space, and a factor runs from 0 at its start to 1 at its end.
class LevelPath : public EntityBase {
public:
    float Width = 0;
    float Length = 0;  ///< Measured by `Init`.
    Vector3 CurrentPosition;

    float HalfWidth() const { return Width / 2; }
    Vector2 TurnRange() const { return {-HalfWidth(), HalfWidth()}; }

    // These are only stored. A path that works them out from its shape ignores what is set.
    virtual Vector3 StartPosition() const { return _startPosition; }
    virtual void SetStartPosition(Vector3 position) { _startPosition = position; }
    virtual Vector3 EndPosition() const { return _endPosition; }
    virtual void SetEndPosition(Vector3 position) { _endPosition = position; }
    virtual Vector3 StartForward() const { return _startForward; }
    virtual void SetStartForward(Vector3 forward) { _startForward = forward; }
    virtual Vector3 EndForward() const { return _endForward; }
    virtual void SetEndForward(Vector3 forward) { _endForward = forward; }

    virtual void Init() { CurrentPosition = GetPositionByFactor(0); }
    virtual Vector3 GetPositionByFactor(float factor) const = 0;
    virtual PathPlace GetPositionByDistance(float distance) const = 0;

    /// Draws the centre line into the debug lines.
    virtual void OnDrawGuides() const;

    static void Describe(TypeBuilder<LevelPath>& type);

private:
    Vector3 _startPosition;
    Vector3 _endPosition;
    Vector3 _startForward;
    Vector3 _endForward;
};

}  // namespace Tavo::Game
