#pragma once

#include <map>
#include <vector>

#include "engine/animation/clips/AnimationClip.h"

namespace Tavo::inline Engine {

/// Lays clips over each other on one object and writes the result. It remembers the value that each member had when a
/// clip first touched it, which is what a clip of less than full weight blends from.
class PoseMixer {
public:
    /// Blends toward the clip at `time` by `weight`. A track that leads nowhere is logged once and left out.
    void Add(Ref<SceneObject> object, const AnimationClip& clip, float time, float weight);
    /// Writes what was added since the last call.
    void Apply();

private:
    struct Channel {
        const FieldInfo* Part;  ///< Null when the member itself is the number.
        float Rest;
        float Mixed = 0;
        bool IsMixed = false;
    };

    struct Member {
        Ref<Component> Target;
        const DataMember* Info = nullptr;
        std::vector<Channel> Channels = {};
        /// Euler angles do not read back as they were written, so the other axes are taken from `Written` for as long
        /// as the member still reads as `ReadBack`.
        Value Written = {};
        Value ReadBack = {};
    };

    struct Binding {
        int MemberIndex = -1;
        int ChannelIndex = -1;
    };

    Binding Bind(Ref<SceneObject> object, const AnimationTrack& track);
    static void Write(Member& member);

    std::vector<Member> _members;
    /// By the clip's identity and the track's index.
    std::map<std::pair<ObjectId, int>, Binding> _bindings;
};

}  // namespace Tavo::inline Engine
