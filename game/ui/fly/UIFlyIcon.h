#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/base/maths/AnimationCurve.h"
#include "game/ui/UIBaseOf.h"

namespace Tavo::Game {

class UIFlyIconItem;

/// A counter that icons fly to, and the icon that flies there.
struct UIFlyIconData {
    std::string Name;
    Ref<Transform> Target;
    Ref<UIFlyIconItem> Template;

    static void Describe(TypeBuilder<UIFlyIconData>& type);
};

/// Makes a reward visible: icons fly from a point to the counter of their currency, which pops as each lands.
///
/// Points are world positions on the interface's plane. `onEach` runs for each icon that lands, and `onDone` after the
/// last; either may be empty. Without an icon template both run inside the call, so that no reward is lost.
class UIFlyIcon : public UIBaseOf<UIFlyIcon> {
public:
    // Positions in TargetList.
    static constexpr int Coin = 0;
    static constexpr int Diamond = 1;
    static constexpr int Key = 2;

    float FlyDuration = 1;
    float Interval = 0.05f;      ///< Between two batches.
    float RandomStartPos = 100;  ///< How far each icon's start may stray on each axis.
    int PerFrameLimit = 5;       ///< Icons in a batch; at least one starts.
    int MaxCount = 100;          ///< A batch waits while this many icons of its template fly.
    AnimationCurve CurveX;
    AnimationCurve CurveY;
    AnimationCurve CurveScaleCoin;
    float ScaleTargetDuration = 0;
    AnimationCurve CurveScaleTarget;
    List<UIFlyIconData> TargetList;
    Dictionary<std::string, UIFlyIconData> TargetDic;

    static Shared<Pool::EntityPool> IconPool();

    void OnCreated() override;

    void Fly(int index, Vector3 startPos, int count, Action onEach = {}, Action onDone = {});
    void Fly(const std::string& key, Vector3 startPos, int count, Action onEach = {}, Action onDone = {});
    /// With a label on each icon.
    void Fly(int index, Vector3 startPos, int count, std::string iconValue, Action onEach, Action onDone);
    void Fly(const std::string& key, Vector3 startPos, int count, std::string iconValue, Action onEach, Action onDone);
    /// Nothing pops without a `scaleTargetTrans`.
    void Fly(Ref<UIFlyIconItem> iconTemplate, Vector3 startPos, Vector3 endPos, Ref<Transform> scaleTargetTrans,
             int count, float interval, std::string iconValue, Action onEach, Action onDone);

    static void Describe(TypeBuilder<UIFlyIcon>& type);

private:
    struct Flight;

    void FlyTo(const UIFlyIconData& target, Vector3 startPos, int count, std::string iconValue, Action onEach,
               Action onDone);
    Routine FlyCo(Flight flight, int count, float interval, Action onDone);
    void Launch(const Flight& flight);
};

}  // namespace Tavo::Game
