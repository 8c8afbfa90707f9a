#include "framework/addons/audio/Audio.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "framework/addons/AddonsTypes.h"
#include "framework/addons/audio/AudioClipExtension.h"
#include "framework/addons/audio/AudioPlayer.h"
#include "framework/addons/audio/TransformExtension.h"
#include "framework/addons/audio/UIVolumeSlider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Sound.h"

using namespace Tavo;
using namespace Tavo::Media::Audio;

namespace {

struct AudioModule : Testing::EngineTest {
    /// No start-up hook has run, as for a component that is enabled in the first scene.
    AudioModule() {
        RegisterAddonsTypes();
        Instantiate(Resources::Load<SceneObject>("Audio/AudioManager"));
    }
    Shared<AudioClip> Clip = Testing::Tone(440, 0.5f);
};

}  // namespace

TEST_F(AudioModule, VolumesGoToTheMixerInDecibels) {
    const auto mixer = AudioManager::Ins()->AudioMixer;
    for (const auto& [linear, decibels] : {std::pair{1.0f, 0.0f}, {0.5f, -6.0206f}, {0, -80}, {-1, -80}, {NAN, -80}}) {
        SetVolume(AudioGroupType::SE, linear);
        EXPECT_NEAR(*mixer->GetFloat("SEVolume"), decibels, 1e-3f) << linear;
    }
    EXPECT_FLOAT_EQ(GetVolume(AudioGroupType::SE), 0.0001f);

    SetVolume(0.5f);
    for (const bool mute : {true, true, false}) Master()->SetMute(mute);
    EXPECT_FLOAT_EQ(GetVolume(), 0.5f);
    AudioManager::Init();
    EXPECT_EQ(AudioManager::Ins()->GetTransform()->ChildCount(), 6);
}

TEST_F(AudioModule, AFadeOutGivesTheVolumeBackAndAnInstantPlayCancelsIt) {
    const auto agent = BGM()->DefaultAudioAgent;
    AudioClipExtension::Play(Clip, true, 2);
    RunSeconds(1);
    EXPECT_NEAR(agent->Volume(), 0.5f, 0.02f);
    Stop(1);
    RunSeconds(1.1f);
    EXPECT_FALSE(agent->IsPlaying());
    EXPECT_EQ(agent->Volume(), 1);

    Stop(2);
    RunSeconds(1);
    Play(Clip, true);
    RunSeconds(2);
    EXPECT_TRUE(agent->IsPlaying());
    EXPECT_EQ(agent->Volume(), 1);
}

TEST_F(AudioModule, AnAgentIsReleasedWithItsTargetAndReusedAsNew) {
    const auto first = Spawn<Transform>("First");
    const auto agent =
        TransformExtension::GetAudioAgent(TransformExtension::Play(first, Clip, true), AudioGroupType::BGM);
    agent->SetPitch(2);
    Destroy(first->GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(BGM()->Count(), 1);

    EXPECT_EQ(GetAudioAgent(AudioGroupType::BGM, Spawn<Transform>("Second")), agent);
    EXPECT_EQ(agent->Name(), "AudioAgent - Second");
    EXPECT_EQ(agent->Pitch(), 1);
    EXPECT_EQ(agent->Length(), 0);
}

TEST_F(AudioModule, TheRepeatGuardLastsOneFrameAndAMissingClipIsNamed) {
    const auto& started = SE()->DefaultAudioAgent->PlayClips;
    for (int i = 0; i < 3; ++i) PlayOneShot(AudioGroupType::SE, Clip, true, 1);
    EXPECT_EQ(started.Count(), 1);
    RunFrames();
    EXPECT_TRUE(started.IsEmpty());
    EXPECT_THAT([] { PlayOneShot("Nowhere"); }, testing::ThrowsMessage<NullReferenceError>("AudioAsset is NULL"));
    EXPECT_THAT([] { SE()->PlayOneShot(3); }, testing::ThrowsMessage<NullReferenceError>("AudioClip is NULL"));
}

TEST_F(AudioModule, APlayerPlaysEachClipOnceAndStopReachesASecondPlay) {
    ClipLengthMultiple = 1000;
    const auto player = Spawn<AudioPlayer>();
    const auto& started = GetAudioAgent(AudioGroupType::SE, player->GetTransform())->PlayClips;
    EXPECT_FALSE(player->IsPlaying());
    player->AudioClips = {Clip, Testing::Tone(220, 0.5f), Testing::Tone(110, 0.5f)};
    player->Loop = false;
    player->Play();
    RunSeconds(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(std::ranges::is_permutation(started, player->AudioClips));

    player->Play();
    player->Play();
    player->Stop();
    RunSeconds(3);
    EXPECT_EQ(started.Count(), 5);
}

TEST_F(AudioModule, ASliderShowsAndSetsTheVolume) {
    SetVolume(0.5f);
    const auto slider = Spawn<Slider>();
    slider->SetMaxValue(10);
    slider->GetSceneObject()->AddComponent<UIVolumeSlider>();
    EXPECT_NEAR(slider->Value(), 5, 1e-4f);
    slider->SetValue(2);
    EXPECT_NEAR(GetVolume(), 0.2f, 1e-5f);
}
