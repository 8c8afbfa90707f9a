/*
 * Reads an animation from an asset node and fills in what the node leaves out. `ReadAnimation`
 * takes the animation's own members first, then either builds a new tweener list or rescales the
 * one already there. Durations flow both ways: tweeners that state one can set the animation's
 * length, and those that don't are fitted to it.
 */
#include "framework/tween/core/players/AnimationForm.h"

#include <fmt/format.h>

#include "engine/assets/AssetReader.h"
#include "engine/base/text/NumberText.h"
#include "framework/tween/core/animation/TweenAnimationExtension.h"
#include "framework/tween/core/easing/EaseType.h"

namespace Tavo::Velora {
namespace {

int ReadEase(const AssetNode& node) {
    // An ease may be given by name or by id. Text that is no number leaves `number` empty, which
    // equals no id, so only the name can match then.
    const auto number = TryParseNumber<int>(node.AsText());
    for (const auto& [id, info] : EaseType::FunctionInfoDic())
        if (info.Type == node.Text || id == number) return id;
    node.Fail(fmt::format("There is no ease named \"{}\".", node.Text));
}

void AimAtOwnObject(const AssetReader& reader, const AssetNode& node, Tweener& tweener) {
    const FieldInfo* target = tweener.GetType().FindField("Target");
    if (!tweener.SupportTarget() || !target || target->GetType().Kind() != TypeKind::Ref) return;
    // Reads a made-up scalar "." through the normal path, as if the asset had written it for
    // `Target`. The copy leaves the real node unchanged.
    AssetNode self = node;
    self.Shape = AssetNode::Form::Scalar;
    self.Text = std::string(".");
    reader.Read(self, target->In(tweener));
}

Shared<Tweener> ReadTweener(const AssetReader& reader, const AssetNode& node) {
    // A tweener that needs no settings may be just its class name; otherwise the name stands under
    // `Class`.
    const AssetNode* className = node.IsScalar() ? &node : node.Find("Class");
    if (!className) node.Fail("The tweener names no Class.");
    auto tweener =
        AssetReader::ClassNamed(*className, className->AsText(), TypeOf<Tweener>()).Create().As<Shared<Tweener>>();

    // A file holds only what its author changed, so the rest starts as an editing tool would offer it.
    tweener->Reset();
    if (!node.Find("Target")) AimAtOwnObject(reader, node, *tweener);
    // The ease goes before the other members, so a member that the asset states is read last and
    // wins over what `UseEase` sets.
    if (const AssetNode* ease = node.Find("Ease"))
        AssetReader::Attempt(*ease, [&] { tweener->UseEase(ReadEase(*ease)); });
    for (const AssetNode& entry : node.Items)
        if (entry.Key != "Class" && entry.Key != "Ease")
            AssetReader::Attempt(entry, [&] { reader.ReadMember(entry, *tweener); });

    // A curve without an ease implies the custom ease. This has to precede the `IsCustomCurve`
    // check below.
    if (!node.Find("Ease") && (node.Find("Curve") || node.Find("EditCurve"))) tweener->Ease = EaseType::Custom;
    // With only one of the two curves given, `UseCurve` is called with that one; with both, they
    // stay as read. It waits for the loop above because `CurveMode` may be among the entries.
    if (tweener->IsCustomCurve() && !(node.Find("Curve") && node.Find("EditCurve")))
        tweener->UseCurve(node.Find("Curve") ? tweener->Curve : tweener->EditCurve, tweener->CurveMode);
    // Naming an axis switches it on, unless the asset sets `EnableAxis` itself or the class has no
    // such field.
    if (const FieldInfo* mask = tweener->GetType().FindField("EnableAxis");
        node.Find("Axis") && !node.Find("EnableAxis") && mask)
        mask->In(*tweener).As<bool>() = true;
    return tweener;
}

void ReadTweeners(const AssetReader& reader, const AssetNode& list, TweenAnimation& animation, bool hasDuration) {
    animation.TweenerList.Clear();
    List<Shared<Tweener>> openEnded;
    float end = 0;
    for (const AssetNode& item : list.AsList()) {
        AssetReader::Attempt(item, [&] {
            const auto tweener = ReadTweener(reader, item);
            animation.AddTweener(tweener);
            if (item.Find("Duration"))
                end = std::max(end, tweener->TotalDuration());
            else
                openEnded.Add(tweener);
        });
    }
    // Open-ended tweeners must wait until the whole list is read. With totals of 0.5 and 1.2 and
    // no stated duration, the animation gets 1.2, and a tweener without a `Duration` is then
    // fitted to 1.2.
    if (!hasDuration && end > 0) animation.Duration = end;
    for (const auto& tweener : openEnded) tweener->SetDurationTo(animation.Duration);
}

bool ReadAnimation(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    if (!node.IsMap()) return false;
    auto& animation = target.As<TweenAnimation>();
    // Kept before the members are read, since they may overwrite it and the rescaling needs the
    // old value as its divisor.
    const float oldDuration = animation.Duration;
    // The tweener list is left for last because it depends on `Duration`, which may stand after it
    // in the asset.
    for (const AssetNode& entry : node.Items)
        if (entry.Key != "TweenerList") AssetReader::Attempt(entry, [&] { reader.ReadMember(entry, target); });

    if (const AssetNode* list = node.Find("TweenerList")) {
        ReadTweeners(reader, *list, animation, node.Find("Duration"));
    } else if (oldDuration > 0) {
        // An instance of a template that changes the duration means all of the timeline.
        for (const auto& tweener : animation.TweenerList) {
            // Going from 2 to 3 gives a factor of 1.5, so a delay of 0.4 becomes 0.6 and a
            // duration of 1 becomes 1.5.
            tweener->Delay *= animation.Duration / oldDuration;
            tweener->Duration *= animation.Duration / oldDuration;
        }
    }
    return true;
}

}  // namespace

void AddAnimationForm() { AssetReader::AddForm(TypeOf<TweenAnimation>(), ReadAnimation); }

}  // namespace Tavo::Velora
