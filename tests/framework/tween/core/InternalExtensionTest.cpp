/*
 * Checks the in-place reversal of curves and the mapping of mixer volumes to decibels.
 */
#include "framework/tween/core/util/InternalExtension.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace Tavo::Velora::InternalExtension {
namespace {

TEST(InternalExtension, AReversedCurveIsItsMirrorImage) {
    // Unequal slopes around the middle key matter: mirroring swaps them and flips their signs.
    const AnimationCurve original{{0, 0, 0, 3}, {0.25f, 2, 1, -4}, {1, 1, 2, 0}};
    AnimationCurve reversed = original;
    Reverse(reversed);
    for (const float time : {0.1f, 0.25f, 0.6f})
        EXPECT_NEAR(reversed.Evaluate(1 - time), original.Evaluate(time), 1e-5f);
}

TEST(InternalExtension, VolumeIsLinearInDecibels) {
    const auto mixer = MakeShared<AudioMixer>();
    mixer->Groups.Add({"Master", "", "MasterVolume"});
    // A straight line from -80 to 0 gives -60 at a quarter; a logarithmic one would give about
    // -12.
    EXPECT_EQ(SetVolume(mixer, "Master", 0.25f)->GetFloat("MasterVolume"), -60);
    EXPECT_EQ(GetVolume(mixer, "Master"), 0.25f);
    EXPECT_EQ(GetVolume(SetVolume(mixer, "Master", 1.5f), "Master"), 1);
    EXPECT_EQ(GetVolume(mixer, "Unknown"), 1);
}

}  // namespace
}  // namespace Tavo::Velora::InternalExtension
