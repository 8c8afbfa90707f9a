#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// An ordered list of marker points: the transforms below one root.
class TransPointGroup : public EntityBase {
public:
    Ref<Transform> PointTrans;  ///< The root; without one, the group's own transform.
    bool AutoRename = true;
    /// Collected in the creation step unless it is authored.
    List<Ref<Transform>> PointList;

    bool DrawGizmos = true;
    Color GizmosColor = Color::Green();
    float GizmosSize = 1;
    Ref<Transform> CopyTrans;

    void OnCreated() override;

    /// Collects the active descendants of `PointTrans`, depth first.
    void AutoCache();
    /// While playing, it destroys the points too.
    void Clear();

    int Count() const { return PointList.Count(); }
    /// An index beyond either end is that end. Zero without points.
    Vector3 operator[](int index) const;
    List<Ref<Transform>>& GetPointList() { return PointList; }
    List<Vector3> GetPositionList() const;

    /// Null without points.
    Ref<Transform> GetRandPoint() const;
    Vector3 GetRandPosition() const { return GetRandPoint()->Position(); }
    /// Up to `count` different points.
    List<Ref<Transform>> GetRandPoints(int count) const;
    List<Vector3> GetRandPositions(int count) const;
    /// One of the `count` nearest. Throws when there are fewer.
    Ref<Transform> GetNearestRandomPoint(Vector3 position, int count) const;
    Vector3 GetNearestRandomPosition(Vector3 position, int count) const {
        return GetNearestRandomPoint(position, count)->Position();
    }

    // For authoring.

    void Reset() { PointTrans = GetTransform(); }
    /// Collects the points, and places them like the children of `CopyTrans`.
    void CopyFormOtherTrans();
    void CopyFormOtherTrans(Ref<Transform> otherTrans);
    /// Draws the root's children among the debug shapes, outlined and filled.
    void OnDrawGuides() const;

    static void Describe(TypeBuilder<TransPointGroup>& type);
};

}  // namespace Tavo::Game
