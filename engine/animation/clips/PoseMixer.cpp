/*
 * Mixes the weighted values of clips into channels, one for each animated number, and writes each
 * touched member once. Add binds a track to its channel on first use and blends the curve's value
 * into it. Apply writes the members that got a value and makes their channels ready for the next
 * round. The order of Add calls matters, since each blends over the result of those before it.
 */
#include "engine/animation/clips/PoseMixer.h"

#include <fmt/format.h>

#include "engine/base/value/Convert.h"

namespace Tavo::inline Engine {

// "LocalPosition.Y" is split into the member "LocalPosition" and its field "Y"; without a dot the
// member itself is the number. Tracks for the same member share one Member, so that two axes end
// in one write. The result holds indices, because both vectors may move their elements as they
// grow.
PoseMixer::Binding PoseMixer::Bind(Ref<SceneObject> object, const AnimationTrack& track) {
    const auto dot = track.Property.find('.');
    const auto transform = track.Path.empty() ? object->GetTransform() : object->GetTransform()->Find(track.Path);
    const auto target = transform && track.Component ? transform->GetComponent(*track.Component) : nullptr;
    const DataMember* info = target ? target->GetType().FindDataMember(track.Property.substr(0, dot)) : nullptr;
    const bool wantsPart = dot != std::string::npos;
    const FieldInfo* part = info && wantsPart ? info->GetType().FindField(track.Property.substr(dot + 1)) : nullptr;
    if (!info || (wantsPart && !part))
        throw ArgumentError(fmt::format("There is no {} to animate at \"{}\".", track.Property, track.Path));

    const Value whole = info->Get(*target);
    const auto rest = ChangeType<float>(part ? part->Get(ValueRef::Into(whole)) : whole);

    auto member = std::ranges::find_if(
        _members, [&](const Member& known) { return known.Target == target && known.Info == info; });
    if (member == _members.end()) member = _members.insert(member, {target, info});
    auto channel = std::ranges::find(member->Channels, part, &Channel::Part);
    if (channel == member->Channels.end()) channel = member->Channels.insert(channel, {part, rest});
    return {static_cast<int>(member - _members.begin()), static_cast<int>(channel - member->Channels.begin())};
}

void PoseMixer::Add(Ref<SceneObject> object, const AnimationClip& clip, float time, float weight) {
    for (int i = 0; i < clip.Tracks.Count(); ++i) {
        // The entry is made before Bind runs, so a track whose Bind throws keeps the index -1 and
        // is not tried again. The object is not part of the key: a mixer serves one object.
        const auto [at, isNew] = _bindings.try_emplace({clip.Identity(), i});
        Binding& binding = at->second;
        if (isNew) object->Guarded([&] { binding = Bind(object, clip.Tracks[i]); });
        if (binding.MemberIndex < 0) continue;

        Channel& channel = _members[binding.MemberIndex].Channels[binding.ChannelIndex];
        // The first clip of a round blends from Rest, later ones from what is mixed so far. With
        // Rest 0, a clip at 10 with weight 1 gives 10, and one at 20 with weight 0.5 then gives
        // 15.
        const float below = std::exchange(channel.IsMixed, true) ? channel.Mixed : channel.Rest;
        channel.Mixed = Mathf::Lerp(below, clip.Tracks[i].Curve.Evaluate(time), weight);
    }
}

void PoseMixer::Apply() {
    for (Member& member : _members)
        if (member.Target && std::ranges::any_of(member.Channels, &Channel::IsMixed)) Write(member);
}

void PoseMixer::Write(Member& member) {
    const auto as = [](float number, const Type& type) {
        return type.Kind() == TypeKind::Bool ? Value(number >= 0.5f) : ChangeType(number, type);
    };
    Value value = member.Info->Get(*member.Target);
    // If other code has changed the member since the last write, the fresh value is the base
    // instead, so its change to parts that no clip animates is kept.
    if (value == member.ReadBack) value = member.Written;
    for (Channel& channel : member.Channels) {
        if (!std::exchange(channel.IsMixed, false)) continue;
        if (channel.Part)
            channel.Part->Set(ValueRef::Into(value), as(channel.Mixed, channel.Part->GetType()));
        else
            value = as(channel.Mixed, member.Info->GetType());
    }
    member.Info->Set(*member.Target, value);
    member.Written = value;
    // Tested again, because setting the member may run code that destroys the target.
    if (member.Target) member.ReadBack = member.Info->Get(*member.Target);
}

}  // namespace Tavo::inline Engine
