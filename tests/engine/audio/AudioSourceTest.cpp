/*
 * Measures sound instead of listening to it: a loopback device renders on demand, and the tests
 * compare levels in decibels. Most of them compare with a level taken just before, so that the
 * device's absolute loudness hardly matters. The tests named `Silence` open no device and check
 * timing and file reading alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFilters.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Sound.h"

using namespace Tavo;
using Testing::Decibels;
using Testing::Tone;

namespace {

struct Hearing : Testing::EngineTest {
    Hearing() { AudioDevice::OpenLoopback(); }

    void Loop(float hertz) {
        Source->Clip = Tone(hertz, 1);
        Source->Loop = true;
        Source->Play();
    }
    /// A tenth of a second, once the device has eased into the frame's settings.
    std::vector<float> Listen() {
        RunFrames();
        AudioDevice::Render(0.1f);
        return AudioDevice::Render(0.1f);
    }
    float Level() { return Decibels(Listen()); }
    template <class TFilter>
    Ref<TFilter> Add() {
        return Source->GetSceneObject()->AddComponent<TFilter>();
    }

    // Members are set up before the constructor's body runs, so this source is spawned before the
    // loopback device opens.
    Ref<AudioSource> Source = Spawn<AudioSource>();
};

using Silence = Testing::EngineTest;

}  // namespace

TEST_F(Hearing, TheMixersDecibelsAddUpAlongItsTree) {
    const auto mixer = Resources::Load<AudioMixer>("Audio/Mixer");
    Source->OutputAudioMixerGroup = {mixer, "SE"};
    Loop(440);
    const float full = Level();
    // Makes sure that the tone is heard at all, or the differences below would compare silence.
    EXPECT_GT(full, -20);
    mixer->SetFloat("SEVolume", -6);
    EXPECT_NEAR(Level(), full - 6, 0.1f);
    mixer->SetFloat("MasterVolume", -4);
    mixer->SetFloat("BGMVolume", -30);
    // The group and its parent add up to -6 - 4 = -10. The -30 belongs to another branch and must
    // not count.
    EXPECT_NEAR(Level(), full - 10, 0.1f);
    Source->Pause();
    EXPECT_LT(Level(), -90);
}

TEST_F(Hearing, ALoopThatIsTurnedOffAtItsVeryEndFallsSilent) {
    Loop(440);
    RunFrames(4, 0.3f);
    Source->Loop = false;
    RunFrames();
    ASSERT_FALSE(Source->IsPlaying());
    // One second is the length of the clip, so a round still under way can end, but no other may
    // follow.
    AudioDevice::Render(1);
    EXPECT_LT(Level(), -90);
}

TEST_F(Hearing, PassFiltersTakeOnlyTheirOwnEnd) {
    const auto lowPass = Add<AudioLowPassFilter>();
    const auto highPass = Add<AudioHighPassFilter>();
    lowPass->CutoffFrequency = highPass->CutoffFrequency = 1000;
    for (const float hertz : {60.0f, 12000.0f}) {
        Loop(hertz);
        const auto levelWith = [&](bool low, bool high) {
            lowPass->SetEnabled(low);
            highPass->SetEnabled(high);
            return Level();
        };
        const float plain = levelWith(false, false);
        // The tones lie on either side of the cutoff of 1000. Comparing two truths checks both
        // halves: a filter takes more than 12 decibels from its own end and no more than that from
        // the other.
        EXPECT_EQ(levelWith(true, false) < plain - 12, hertz > 1000) << hertz;
        EXPECT_EQ(levelWith(false, true) < plain - 12, hertz < 1000) << hertz;
    }
}

TEST_F(Hearing, EffectsAreHeardWithoutTheDrySound) {
    Add<AudioEchoFilter>()->Delay = 100;
    // `Listen` throws away its first tenth of a second, and the dry tone of 0.05 seconds with it.
    // The echo comes 100 milliseconds late and falls into the tenth that is measured.
    Source->PlayOneShot(Tone(440, 0.05f));
    EXPECT_GT(Level(), -50);
    Source->GetComponent<AudioEchoFilter>()->SetEnabled(false);

    for (const bool isChorus : {true, false}) {
        // A new object keeps the echo filter out of the chain, and the 3 seconds rendered below
        // let earlier sound die away.
        Source = Spawn<AudioSource>();
        isChorus ? Add<AudioChorusFilter>()->DryMix = 0 : Add<AudioDistortionFilter>()->DistortionLevel = 1;
        AudioDevice::Render(3);
        Loop(440);
        EXPECT_GT(Level(), -60) << isChorus;
        Source->Stop();
    }
}

TEST_F(Hearing, PanAndPlaceDecideTheEarAndOneShotsOverlap) {
    Source->PanStereo = -1;
    Loop(440);
    auto heard = Listen();
    EXPECT_GT(Decibels(heard, 0), Decibels(heard, 1) + 6);

    Source->SpatialBlend = 1;
    Source->DopplerLevel = 0;
    Source->GetTransform()->SetPosition({10, 0, 0});
    // Ten times the distance means a tenth of the amplitude, or 20 decibels less. The sound now
    // comes from the right, although the pan still points left.
    EXPECT_NEAR(Decibels(Listen(), 1), Decibels(heard, 0) - 20, 0.5f);

    Source->Stop();
    const auto shot = Tone(440, 1);
    Source->PlayOneShot(shot);
    const float one = Decibels(Listen(), 1);
    Source->PlayOneShot(shot);
    // The second shot starts 0.2 seconds after the first, which is 88 whole waves at 440 hertz.
    // The two are in step, and twice the amplitude is 6 decibels more.
    EXPECT_NEAR(Decibels(Listen(), 1), one + 6, 0.2f);
}

TEST_F(Silence, ASourceKeepsTimeWithoutADevice) {
    const auto source = Spawn<AudioSource>();
    source->Clip = Tone(440, 1);
    source->Pitch = 2;
    source->Play();
    RunSeconds(0.25f);
    // At double pitch 0.25 seconds play 0.5 of the clip. Another 0.3 would reach 1.1, past its end
    // at 1.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    RunSeconds(0.3f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Silence, AWavFileLoadsAndEveryTruncationOfItIsOneError) {
    // Needs the `sox` program. 0.002 seconds at 8000 hertz are 16 samples.
    ASSERT_EQ(std::system(
                  ("sox -n -r 8000 -b 16 " + (DataFolder.Path() / "a.wav").string() + " synth 0.002 sine 440").c_str()),
              0);
    const std::string file = DataFolder.Read("a.wav");
    EXPECT_FLOAT_EQ(AudioClip::FromWav(file)->Length(), 0.002f);
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(AudioClip::FromWav(file.substr(0, size)), FormatError) << size;

    // Loaded as an asset, a cut file is logged under its name instead of throwing.
    WriteAsset("Bad.wav", file.substr(0, 50));
    EXPECT_FALSE(Resources::Load<AudioClip>("Bad"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Bad.wav")));
}
