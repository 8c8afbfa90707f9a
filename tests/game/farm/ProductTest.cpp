#include <functional>
#include <string>
#include <utility>

#include "framework/addons/audio/AudioPlayer.h"
#include "game/farm/crops/BlockGain.h"
#include "game/kit/stack/StackList.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;
using Phase = WorldBlockPhaseType;

namespace {

/// What a full train leaves on the ground, and how it comes aboard later.
class Spill : public FarmInPlay {
protected:
    /// Fills the wagon with seeds, as the shop does, and drops five bales beside the train standing on the first block,
    /// checking each frame until they have landed.
    void SpillBesideAFullTrain(const std::function<void()>& eachFrame = {}) {
        DropFiveBesideTheTrain("CarrotSeed");
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            if (eachFrame) eachFrame();
        }
        ASSERT_EQ(Ground(), 5);
    }

    /// Over the whole field and a little past it, a block's width at a time.
    void Sweep() {
        FarmTest::Sweep(Field(), 1);
        RunSeconds(1);
    }

    static bool AnyPickUpSounds() {
        for (const auto& product : WorldMap::Ins()->ProductList)
            if (product->GetComponentInChildren<Media::Audio::AudioPlayer>()->IsPlaying()) return true;
        return false;
    }
};

// A train met what it threw while full only as it came into reach: sowing there made room, and the crops beside it
// stayed on the ground until it had driven off and come back.
TEST_F(Spill, AFullTrainTakesWhatLiesInItsReachOnceItHasRoomWithoutDrivingOff) {
    SpillBesideAFullTrain();
    Farm::Train()->ProductList->Remove(10, true);  // as sowing the block takes its seeds
    RunSeconds(1);
    EXPECT_EQ(Ground(), 0) << "left on the ground";
    EXPECT_EQ(Farm::Load(), Farm::Train()->Capacity - 10 + 5);
}

// Each product played the pick-up sound and pulse as a train came into its reach, full or not: driving a full train
// through what it had left sounded as if it took it all.
TEST_F(Spill, SoundsTakenOnlyAsTheTrainTakesIt) {
    bool sounded = false;
    SpillBesideAFullTrain([&] { sounded = sounded || AnyPickUpSounds(); });
    EXPECT_FALSE(sounded) << "the full train took none";

    const List<Ref<Game::Product>> lying = WorldMap::Ins()->ProductList;
    Farm::Train()->ProductList->Remove(10, true);
    RunFrames(3);
    for (const auto& product : lying)
        EXPECT_TRUE(product->GetComponentInChildren<Media::Audio::AudioPlayer>()->IsPlaying());
}

// The harvest of a full train lies where it was cut, through the plow, and comes aboard in a later pass with room.
TEST_F(Spill, AFullTrainsHarvestWaitsOnTheFieldThroughThePlow) {
    const auto seed = TypeNamed("CarrotSeed");
    CurrentSeed() = "CarrotSeed";
    SetPhase(Field(), Phase::Plant);
    Carry("CarrotSeed", Field()->BlockList.Count() * seed->RequireSeedCount);
    for (const auto& block : Field()->BlockList) {
        block->OnEnter(EntityBase::Player());
        block->OnExit(EntityBase::Player());
    }
    RunSeconds(seed->GrowDuration + 0.5f);
    ASSERT_EQ(PhaseOfField(), Phase::Gain);
    Carry("Hay", Farm::Train()->Capacity);

    Sweep();
    ASSERT_EQ(PhaseOfField(), Phase::Plow);
    const int crops = Field()->BlockList.Count() * seed->OutputCount;
    EXPECT_EQ(Ground(), crops);

    Farm::Train()->ProductList->Remove(Farm::Load(), true);
    Sweep();
    EXPECT_EQ(Ground(), 0) << "left on the ground";
    EXPECT_EQ(Farm::Load(), crops);
}

}  // namespace

}  // namespace Tavo::Testing
