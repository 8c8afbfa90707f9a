/*
 * Turns a reward into a stream of pooled icons. The short calls look up a target by index or name
 * and end in the one full overload, which packs what the icons share and starts a coroutine. The
 * coroutine launches the icons in batches, and each icon runs a scale tween and a move tween. The
 * stop handler of the move reports the landing, pops the counter and gives the icon back to the
 * pool.
 */
#include "game/ui/fly/UIFlyIcon.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/runtime/pool/PoolManager.h"
#include "framework/runtime/util/RandUtil.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"
#include "game/ui/fly/UIFlyIconItem.h"

namespace Tavo::Game {

/// What all the icons of one call have in common.
struct UIFlyIcon::Flight {
    Ref<UIFlyIconItem> Template;
    Vector3 From;
    Vector3 To;
    Ref<Transform> Counter;
    std::string Label;
    Action OnEach;
};

void UIFlyIconData::Describe(TypeBuilder<UIFlyIconData>& type) {
    type.Field("Name", &UIFlyIconData::Name)
        .Field("Target", &UIFlyIconData::Target)
        .Field("Template", &UIFlyIconData::Template);
}

Shared<Pool::EntityPool> UIFlyIcon::IconPool() { return (*Pool::PoolManager::Ins())["UIFlyIcon"]; }

void UIFlyIcon::OnCreated() {
    UIBaseOf::OnCreated();
    // The overloads that take a key read this dictionary, so they depend on creation having run.
    // An entry put into TargetList later can be reached by index alone.
    for (const UIFlyIconData& target : TargetList) TargetDic.Add(target.Name, target);
}

void UIFlyIcon::Fly(int index, Vector3 startPos, int count, Action onEach, Action onDone) {
    FlyTo(TargetList[index], startPos, count, "", onEach, onDone);
}

void UIFlyIcon::Fly(const std::string& key, Vector3 startPos, int count, Action onEach, Action onDone) {
    FlyTo(TargetDic[key], startPos, count, "", onEach, onDone);
}

void UIFlyIcon::Fly(int index, Vector3 startPos, int count, std::string iconValue, Action onEach, Action onDone) {
    FlyTo(TargetList[index], startPos, count, iconValue, onEach, onDone);
}

void UIFlyIcon::Fly(const std::string& key, Vector3 startPos, int count, std::string iconValue, Action onEach,
                    Action onDone) {
    FlyTo(TargetDic[key], startPos, count, iconValue, onEach, onDone);
}

void UIFlyIcon::FlyTo(const UIFlyIconData& target, Vector3 startPos, int count, std::string iconValue, Action onEach,
                      Action onDone) {
    // The counter's position is read once, here, so icons do not follow a counter that moves
    // during the flight.
    Fly(target.Template, startPos, target.Target->Position(), target.Target, count, Interval, iconValue, onEach,
        onDone);
}

void UIFlyIcon::Fly(Ref<UIFlyIconItem> iconTemplate, Vector3 startPos, Vector3 endPos, Ref<Transform> scaleTargetTrans,
                    int count, float interval, std::string iconValue, Action onEach, Action onDone) {
    if (iconTemplate) {
        Flight flight{iconTemplate, startPos, endPos, scaleTargetTrans, std::move(iconValue), std::move(onEach)};
        StartRoutine(FlyCo(std::move(flight), count, interval, std::move(onDone)));
        return;
    }
    // The callbacks run before the call returns, once for each icon that would have flown. With a
    // count of zero or less only onDone runs.
    for (int i = 0; onEach && i < count; ++i) onEach();
    if (onDone) onDone();
}

// Takes its parameters by value, because the coroutine goes on after the caller's own variables
// are gone. With the default settings, 12 icons start at about 0, 0.05 and 0.1 seconds, and onDone
// runs at about 1.15.
Routine UIFlyIcon::FlyCo(Flight flight, int count, float interval, Action onDone) {
    while (count > 0) {
        while ((*IconPool())[flight.Template].SpawnTemplatesCount() >= MaxCount) co_await NextFrame();
        // With a limit of 5, 12 icons leave as 5, 5 and 2. A limit of 0 is raised to 1, as the
        // count would otherwise never fall and the loop never end. The cap is tested before a
        // batch and not within it, so 99 flying icons under a cap of 100 can become 104.
        for (int batch = Mathf::Clamp(PerFrameLimit, 1, count); batch > 0; --batch, --count) Launch(flight);
        co_await Async::YieldBuilder::WaitForSeconds(interval);
    }
    // The last batch has already flown for one interval, so a further full flight lets it land
    // before onDone.
    co_await Async::YieldBuilder::WaitForSeconds(FlyDuration);
    if (onDone) onDone();
    co_await NextFrame();
}

void UIFlyIcon::Launch(const Flight& flight) {
    const Vector3 from = flight.From + Util::RandVector3(-RandomStartPos, RandomStartPos);
    const Ref<UIFlyIconItem> icon = IconPool()->Spawn(flight.Template, Trans, from);
    icon->SetPosition(from);
    // Zero is also where the scale tween begins, so the icon does not show at full size before the
    // first step.
    icon->SetLocalScaleValue(0);
    // Init blanks the label, so it has to come before SetValue, or the new text would be lost.
    icon->Init();
    icon->SetValue(flight.Label);
    SetCurve(Velora::Scale(icon->Trans, 0.0f, 1.0f, FlyDuration), CurveScaleCoin);

    const Ref<UIFlyIcon> layer = this;
    // X and Y follow separate curves, so the path can bend. Between X 0 and 200, a curve value of
    // 0.25 puts the icon at 50. Z stays at the start's value, and the end point's Z is not used.
    const auto move = Velora::Value(0.0f, 1.0f, FlyDuration, [layer, icon, from, to = flight.To](float t) {
        if (!layer || !icon) return;
        icon->SetPosition({Mathf::Lerp(from.X, to.X, layer->CurveX.Evaluate(t)),
                           Mathf::Lerp(from.Y, to.Y, layer->CurveY.Evaluate(t)), from.Z});
    });
    // Callback, pop and return to the pool happen in this order. If the layer is gone, none of
    // them does, and the callback is not run either.
    SetOnStop(move, [layer, icon, counter = flight.Counter, onEach = flight.OnEach] {
        if (!layer) return;
        if (onEach) layer->Guarded(onEach);
        if (counter) SetCurve(Velora::Scale(counter, 0.0f, 1.0f, layer->ScaleTargetDuration), layer->CurveScaleTarget);
        IconPool()->DeSpawn(icon);
    });
}

void UIFlyIcon::Describe(TypeBuilder<UIFlyIcon>& type) {
    type.Base<UIBase>()
        .Field("FlyDuration", &UIFlyIcon::FlyDuration)
        .Field("Interval", &UIFlyIcon::Interval)
        .Field("RandomStartPos", &UIFlyIcon::RandomStartPos)
        .Field("PerFrameLimit", &UIFlyIcon::PerFrameLimit)
        .Field("MaxCount", &UIFlyIcon::MaxCount)
        .Field("CurveX", &UIFlyIcon::CurveX)
        .Field("CurveY", &UIFlyIcon::CurveY)
        .Field("CurveScaleCoin", &UIFlyIcon::CurveScaleCoin)
        .Field("ScaleTargetDuration", &UIFlyIcon::ScaleTargetDuration)
        .Field("CurveScaleTarget", &UIFlyIcon::CurveScaleTarget)
        .Field("TargetList", &UIFlyIcon::TargetList);
}

}  // namespace Tavo::Game
