/*
 * Runs shooters, bullets, battling units, health displays and the rewarded buff page in small
 * scenes and checks them against time. CombatTest supplies a bullet and a unit template, a Tally
 * handler shared by its units, and counters fed by the shooter's callbacks. Tests start an action,
 * run a stated number of frames or seconds, and compare shots, hits and positions.
 * EntityHealthTest looks at health without a battle around it, and RvBuffPageTest follows a buff
 * from the item through the page and a scripted video to the player.
 */
#include <set>

#include "engine/reflect/Registry.h"
#include "engine/render/texture/Sprite.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/scene/frame/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/runtime/async/EngineThread.h"
#include "framework/runtime/physics/ContactListeners.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/kit/buffs/BuffShift.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/buffs/UIRvBuff.h"
#include "game/kit/combat/BattleEntity.h"
#include "game/kit/combat/BattleEquipmentBase.h"
#include "game/kit/combat/EntityHealth.h"
#include "game/kit/combat/ShootBullet.h"
#include "game/kit/combat/Shooter.h"
#include "game/kit/combat/UIShootPoint.h"
#include "game/kit/items/BuffItemData.h"
#include "game/kit/items/ItemRvBuff.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/transport/TransPointGroup.h"
#include "game/ui/pages/UIController.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/ScriptedAds.h"
#include "tests/support/game/TopViewTest.h"

namespace Tavo::Game {

namespace {

/// Takes a point off the unit's health and battle values for each bullet that reaches it, and sends the bullet back.
struct BulletCatcher : EntityBase {
    void OnCreated() override {
        EntityBase::OnCreated();
        // Hooks into the unit's own collider, so the object needs one, and a listener that is
        // already there is reused.
        Extension::GetOrAddComponent<Physical::ColliderListener>(Collider)->onOverlapEnter.Add<ShootBullet>(
            {this, &BulletCatcher::Catch});
    }

    void Catch(Ref<ShootBullet> bullet) {
        // Both components are looked up at the moment of the hit, so EntityHealth may be added
        // after this catcher. They keep separate hit points, so each is told of the blow.
        GetComponent<EntityHealth>()->DoDamage(1);
        GetComponent<BattleEntity>()->Damage(nullptr, 1);
        GamePool()->DeSpawn(bullet);
    }
};

/// Writes down what a unit's handler hears.
struct Tally : Script, IBattleHandler {
    // Answer given before a blow lands. Tests set it to false to call the damage off.
    bool Allows = true;
    int Attacks = 0;
    List<int> Hits;
    int Deaths = 0;

    bool OnBeforeAttack(Ref<BattleEntity>) override { return Allows; }
    void OnAfterAttack(Ref<BattleEntity>) override { ++Attacks; }
    void OnHit(Ref<BattleEntity>, int power) override { Hits.Add(power); }
    void OnDie() override { ++Deaths; }
};

struct Sword : BattleEquipmentBase {
    BattleEquipmentType Type() const override { return BattleEquipmentType::Default; }
};

class CombatTest : public Testing::TopViewTest {
protected:
    CombatTest() {
        Registry::Register<BulletCatcher, Sword, Tally>();
        LevelManager::Ins()->Level = Spawn<Game::Level>();
        // Kinematic and without gravity, so physics neither pulls the bullet down nor pushes it
        // aside. Its trigger sphere still reports overlaps.
        Define("Test/Bullet", "Components: { ShootBullet: , SphereCollider: { IsTrigger: true, Radius: 0.25 }, "
                              "Rigidbody: { IsKinematic: true, UseGravity: false } }");
        // Bool parameters stand for the clips, so that the last one played can be read back.
        Define("Test/Unit", R"(
Components:
  BattleEntity: { Animator: { AttackDuration: 0.25, DieDuration: 0.5 } }
  BoxCollider: { Size: 2 }
  Animator:
    Controller:
      Parameters: [[Idle, Bool], [Idle_00, Bool], [Idle_01, Bool], [Idle_02, Bool], [Run, Bool], [Attack, Bool], [Die, Bool]]
      Layers: [{ States: [{ Name: Stand, Clip: { Tracks: [{ Property: LocalScale.X, Curve: [[0, 1], [1, 1]] }] } }] }]
Children:
  - { Name: Hand }
)");
    }

    /// A unit from the game pool, ready to fight.
    Ref<BattleEntity> SpawnUnit(Vector3 position, BattleProperty property = {}) {
        // Taken from the game pool rather than built, because a dead unit goes back there after
        // its die animation.
        const auto unit =
            EntityBase::GamePool()->Spawn<BattleEntity>(Resources::Load<SceneObject>("Test/Unit"), nullptr, position);
        // Every unit gets the same handler, so hits and deaths of all units in a test add up in
        // one Tally.
        unit->Init(property, Handler, nullptr);
        unit->EnableBattle();
        return unit;
    }

    /// At (-6, 0, 0), aiming along +x.
    Ref<Shooter> BuildShooter(const std::string& fields, const std::string& more = "") {
        // `fields` goes inside the Shooter component, while `more` is appended as further
        // top-level text, such as a Children list.
        const auto shooter =
            Build<Shooter>("Position: [-6, 0, 0]\nComponents: { Shooter: { BulletTemplate: Test/Bullet, "
                           "ShootPoint: ., Direction: [1, 0, 0], " +
                           fields + " } }\n" + more);
        shooter->Init();
        shooter->OnShootAction = [this] { ++Shots; };
        shooter->OnChangeMagStart = [this] { ++Reloads; };
        shooter->OnChangeMagComplete = [this] { ++Reloaded; };
        return shooter;
    }

    const Ref<Tally> Handler = Spawn<Tally>();
    int Shots = 0, Reloads = 0, Reloaded = 0;
};

TEST_F(CombatTest, BulletsWearAUnitDownUntilItDiesAndLeaves) {
    const auto unit = SpawnUnit({4, 0, 0}, BattleProperty::StatsOf([] {
                                    BattleProperty property;
                                    property.Hp = 3;
                                    return property;
                                }()));
    unit->GetSceneObject()->AddComponent<BulletCatcher>();
    const auto health = unit->GetSceneObject()->AddComponent<EntityHealth>();
    List<int> shown;
    // Set before Init, because Init itself refreshes and supplies the leading 3 in the expected
    // list.
    health->OnRefresh = [&] { shown.Add(health->HpRuntime); };
    health->Init(unit, 3);
    int deaths = 0;
    health->OnDie = [&] { ++deaths; };

    const auto shooter = BuildShooter("ShootStartWait: 0, ShootCountPerSecond: 4, MagCount: 0, BulletSpeed: 20");
    shooter->StartShoot();
    // Bullets leave every 0.25 seconds and need about 0.45 to cover the 9 units to the unit's near
    // face. The third hit comes at about 0.95, and the die animation of 0.5 ends well within the
    // two seconds. Bullets that arrive during it must not add hits.
    RunSeconds(2);
    EXPECT_EQ(shown, (List{3, 2, 1, 0}));
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(unit->IsDie());
    EXPECT_THAT(Handler->Hits, testing::ElementsAre(1, 1, 1));
    EXPECT_EQ(Handler->Deaths, 1);
    EXPECT_EQ(unit->CurrentAnimationClip, "Die");
    EXPECT_FALSE(unit->GetSceneObject()->ActiveInHierarchy()) << "back in the pool after its die animation";

    // With the unit gone the bullets fly on, and each goes back to the pool when its two seconds are over.
    const auto bullet = shooter->Shoot();
    RunSeconds(1.9f);
    EXPECT_TRUE(bullet->GetSceneObject()->ActiveInHierarchy());
    // 1.9 seconds at speed 20 is 38 units, so the bullet should be at x = 32. The tolerance of 0.5
    // allows for 0.025 seconds of flight.
    EXPECT_THAT(bullet->Position(), IsNear(Vector3(-6 + 1.9f * 20, 0, 0), 0.5f));
    RunSeconds(0.2f);
    EXPECT_FALSE(bullet->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(CombatTest, FiresAtItsRateAfterTheStartWait) {
    const auto shooter = BuildShooter("ShootCountPerSecond: 4, MagCount: 0");
    EXPECT_EQ(shooter->ShootInterval, 0.25f);
    shooter->StartShoot();
    RunSeconds(0.45f);
    EXPECT_EQ(Shots, 0);
    RunSeconds(1);
    // With a wait of about half a second, shots come near 0.5, 0.75, 1.0 and 1.25. At 1.45 seconds
    // a fifth is not yet due.
    EXPECT_EQ(Shots, 4);
    EXPECT_EQ(Reloads, 0) << "an unlimited magazine never reloads";

    shooter->StopShoot();
    // Stopping a shooter that has already stopped must do no harm, and the later start must still
    // work.
    shooter->StopShoot();
    RunSeconds(1);
    EXPECT_EQ(Shots, 4);
    shooter->StartShoot();
    // Slightly over one interval of 0.25, and less than the start wait, so a shot here proves that
    // the wait was skipped.
    RunSeconds(0.26f);
    EXPECT_GT(Shots, 4) << "the start wait is not waited again";

    // Switched off under the routine, with the wait reset meanwhile, the gun waits again when it is switched back on.
    shooter->ActiveShooting = false;
    // Gives the running routine a frame in which to see the switch before the wait is reset.
    RunFrames();
    shooter->RefreshShootParam();
    shooter->ActiveShooting = true;
    const int before = Shots;
    RunSeconds(0.4f);
    EXPECT_EQ(Shots, before);
    RunSeconds(0.2f);
    EXPECT_GT(Shots, before);
}

TEST_F(CombatTest, TheStartWaitLastsUntilTheTimerHasGoneBeyondIt) {
    const auto shooter = BuildShooter("ShootStartWait: 0.5, ShootCountPerSecond: 4, MagCount: 0");
    // Quarter seconds are exact in floating point, so after two of them the timer equals 0.5
    // precisely. With rounded steps the comparison at the boundary would prove nothing.
    RunFrames(1, 0.25f);
    shooter->StartShoot();
    RunFrames(2, 0.25f);
    EXPECT_EQ(Shots, 0) << "the timer stands at the wait itself, not beyond it";
    RunFrames(1, 0.25f);
    EXPECT_GT(Shots, 0);
}

TEST_F(CombatTest, EmptiesAMagazineAndReloads) {
    const auto shooter = BuildShooter("ShootStartWait: 0, ShootCountPerSecond: 4, MagCount: 3, MagInterval: 1");
    shooter->StartShoot();
    RunSeconds(0.6f);
    // Shots at about 0, 0.25 and 0.5 seconds use up the three rounds.
    EXPECT_EQ(Shots, 3);
    EXPECT_EQ(shooter->MagRemain(), 0);
    RunSeconds(1.2f);
    // At 1.8 seconds the reload has begun and finished, yet the fourth shot is still to come. It
    // has been fired by 2.1, which leaves 3 - 1 = 2 rounds.
    EXPECT_EQ(Shots, 3);
    EXPECT_EQ(Reloads, 1);
    EXPECT_EQ(Reloaded, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(Shots, 4);
    EXPECT_EQ(shooter->MagRemain(), 2);
}

TEST_F(CombatTest, ALongFrameFiresEveryShotThatFellDueInIt) {
    const auto shooter = BuildShooter("ShootStartWait: 0, ShootCountPerSecond: 10, MagCount: 0");
    RunFrames(1, 0.01f);
    shooter->StartShoot();
    EXPECT_EQ(Shots, 0) << "the timer has not yet gone beyond a start wait of 0";
    RunFrames(1, 0.01f);
    EXPECT_EQ(Shots, 1);
    RunFrames(1, 0.25f);
    // The interval is 0.1. The 0.01 from the first shot plus 0.25 makes 0.26, which pays for two
    // shots and leaves 0.06. Adding 0.03 gives 0.09, still too little, and a further 0.02 gives
    // 0.11 and the fourth shot.
    EXPECT_EQ(Shots, 3);
    RunFrames(1, 0.03f);
    EXPECT_EQ(Shots, 3) << "0.06 seconds were left over";
    RunFrames(1, 0.02f);
    EXPECT_EQ(Shots, 4);
}

TEST_F(CombatTest, WithoutARateNothingIsFired) {
    for (const int magCount : {0, 10}) {
        const auto shooter = BuildShooter("ShootStartWait: 0, MagCount: " + std::to_string(magCount));
        // A rate of 0 has no finite interval, so the shooter must stay silent rather than treat
        // every moment as due.
        shooter->RefreshShootParam(0, 2);
        shooter->StartShoot();
        RunSeconds(0.5f);
        // The counter is shared and the first shooter is not removed, so in the second round
        // neither of the two may have fired.
        EXPECT_EQ(Shots, 0) << "magazine of " << magCount;
    }
}

TEST_F(CombatTest, AFormationFiresABulletAlongEachOfItsPoints) {
    const auto shooter = BuildShooter("BulletNum: 2, ShootFormationList: [./Fan], ShootStartWait: 0", R"(
Children:
  - Name: Fan
    Components: { TransPointGroup: }
    Children:
      - { Position: [0, 0, -2], Rotation: [0, 45, 0] }
      - { Position: [0, 0, -1], Rotation: [0, 90, 0] }
      - { Position: [0, 0, 0], Rotation: [0, 90, 0] }
      - { Position: [0, 0, 1], Rotation: [0, 90, 0] }
      - { Position: [0, 0, 2], Rotation: [0, 135, 0] })");
    List<Ref<ShootBullet>> bullets;
    shooter->OnShootBulletAction = [&](Ref<ShootBullet> bullet) { bullets.Add(bullet); };

    // Choosing the formation makes its five points decide the number of bullets, not BulletNum,
    // which is 2. The five still count as one shot.
    shooter->BulletFormationIndex = 0;
    shooter->StartShoot();
    // Even a start wait of 0 lasts until the timer has gone beyond it, and no time has passed before the first frame.
    RunFrames(2);
    ASSERT_EQ(bullets.Count(), 5);
    EXPECT_EQ(Shots, 1);
    const float half = std::sqrt(0.5f);
    // A yaw of 90 degrees turns +z into +x. At 45 and 135 degrees both components have the size of
    // the square root of 0.5, with z positive and then negative.
    const List<Vector3> directions{{half, 0, half}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {half, 0, -half}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(bullets[i]->Position(), IsNear(Vector3(-6, 0, static_cast<float>(i - 2)), 1e-3f)) << i;
        EXPECT_THAT(bullets[i]->Direction, IsNear(directions[i], 1e-3f)) << i;
    }

    // One bullet a shot flies along the gun, even with a formation chosen.
    shooter->StopShoot();
    shooter->BulletNum = 1;
    // From here the gun's own rotation counts instead of the fixed +x direction: a yaw of -90
    // degrees turns its forward axis to -x.
    shooter->DirectionMode = ShootDirectionMode::ShootPointForward;
    shooter->GetTransform()->SetEulerAngles({0, -90, 0});
    shooter->StartShoot();
    RunSeconds(1.1f);
    ASSERT_EQ(bullets.Count(), 6);
    EXPECT_THAT(bullets[5]->Direction, IsNear(Vector3(-1, 0, 0), 1e-3f));
    EXPECT_LT(bullets[5]->Position().X, -6);
}

TEST_F(CombatTest, AUnitWalksUpToItsTargetAndStrikesOnceAnInterval) {
    BattleProperty sturdy;
    sturdy.Hp = 100;
    const auto attacker = SpawnUnit({}), target = SpawnUnit({10, 0, 0}, sturdy);
    // Keeps the target from fighting back, so every hit on the shared handler comes from the
    // attacker.
    target->DisableBattle();
    attacker->TargetList = {target};
    List<float> blows;
    float clock = 0;
    Handler->Allows = true;

    while (clock < 4) {
        // Comparing the number of hits before and after a frame dates each blow to the frame in
        // which it landed.
        const int hits = Handler->Hits.Count();
        RunFrames();
        clock += Time::DeltaTime();
        if (Handler->Hits.Count() > hits) blows.Add(clock);
    }
    EXPECT_NEAR(Vector3::Distance(attacker->Position(), target->Position()), 3, 0.1f);
    EXPECT_NEAR(blows[0], 1.5f, 0.1f) << "the first blow comes as the bodies are in range, after a curved run";
    // Blows at about 1.5, 2.5 and 3.5 seconds fit into the four seconds. Each takes one point, so
    // 100 becomes 97.
    ASSERT_EQ(blows.Count(), 3);
    EXPECT_NEAR(blows[1] - blows[0], 1, 0.02f);
    EXPECT_NEAR(blows[2] - blows[1], 1, 0.02f);
    EXPECT_EQ(target->HpRuntime, 97);
    EXPECT_EQ(Handler->Attacks, 3);

    // The handler is asked as part of the attack, so a refusal prevents the damage but not the
    // attack animation.
    Handler->Allows = false;
    bool swung = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        swung = swung || attacker->CurrentAnimationClip == "Attack";
    }
    EXPECT_EQ(target->HpRuntime, 97) << "the handler called it off";
    EXPECT_TRUE(swung) << "yet the blow was swung";
}

TEST_F(CombatTest, InitAgainRestartsTheFightRatherThanAddingOne) {
    BattleProperty sturdy;
    sturdy.Hp = 100;
    const auto attacker = SpawnUnit({}), target = SpawnUnit({3, 0, 0}, sturdy);
    target->DisableBattle();
    // SpawnUnit has already started this unit's fight, so this is a second start on a running one.
    attacker->Init({}, Handler, nullptr);
    attacker->EnableBattle();
    attacker->TargetList = {target};
    RunSeconds(2.1f);
    // The target stands at striking distance, so blows fall at about 0, 1 and 2 seconds. Two
    // fights running side by side would give about twice as many.
    EXPECT_EQ(Handler->Hits.Count(), 3);
}

TEST_F(CombatTest, AUnitDiesOnceAndTakesNoMoreDamage) {
    BattleProperty weak;
    weak.Hp = 3;
    const auto unit = SpawnUnit({}, weak);
    unit->Damage(nullptr, 5);
    unit->Damage(nullptr, 5);
    EXPECT_EQ(unit->HpRuntime, 0);
    // The handler hears the full power of 5 although 3 points were left, and hears nothing of the
    // second blow. The hit points stop at 0 instead of going negative.
    EXPECT_THAT(Handler->Hits, testing::ElementsAre(5));
    EXPECT_EQ(Handler->Deaths, 1);
    EXPECT_EQ(unit->CurrentAnimationClip, "Die");
}

TEST_F(CombatTest, IdleVariantsAreChosenEachTime) {
    const auto unit = SpawnUnit({});
    unit->Animator.IdleCount = 3;
    std::set<std::string> played;
    // If the three variants are equally likely, the chance that 60 plays miss one is about 3 *
    // (2/3)^60, less than one in a billion.
    for (int i = 0; i < 60; ++i) {
        unit->Animator.Play("Idle");
        played.insert(unit->CurrentAnimationClip);
    }
    EXPECT_EQ(played, (std::set<std::string>{"Idle_00", "Idle_01", "Idle_02"}));
}

TEST_F(CombatTest, EquipmentAddsToTheBaseValuesButNeverToTheSize) {
    BattleProperty base;
    base.Power = 3;
    base.Size = 2;
    const auto unit = SpawnUnit({});
    // The mount point ties the equipment type to a transform. Equip below relies on it to find the
    // hand for a sword of type Default.
    unit->Equipment.MountPointList = {{BattleEquipmentType::Default, unit->GetChildTrans("Hand")}};
    unit->Init(base, Handler, nullptr);
    // The size of 2 in `base` does not reach the unit, while the power of 3 does, as the check
    // after Equip shows.
    EXPECT_EQ(unit->Property.Size, 1) << "each record keeps its own";

    const auto sword = Build<Sword>("Components: { Sword: { Scale: 0.5 } }");
    sword->Init();
    sword->Property.Power = 2;
    sword->Property.Size = 4;
    sword->Equip(unit);
    EXPECT_EQ(sword->Parent(), unit->GetChildTrans("Hand"));
    EXPECT_EQ(sword->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(unit->Property.Power, 3) << "worn, but not yet counted";

    // Lowered first, so that a recalculation that also refilled the hit points would be noticed.
    unit->HpRuntime = 1;
    unit->Equipment.AddEquipment(sword);
    // 3 from the base plus 2 from the sword. The sword's size of 4 leaves the unit's at 1, and
    // removing the sword brings the power back to 3.
    EXPECT_EQ(unit->Property.Power, 5);
    EXPECT_EQ(unit->Property.Size, 1);
    EXPECT_EQ(unit->HpRuntime, 1);
    unit->Equipment.RemoveEquipment(sword);
    EXPECT_EQ(unit->Property.Power, 3);
}

TEST_F(CombatTest, TheShootPointMarksWhereTheLineOfFireMeetsSomething) {
    const auto ui = Build<UIController>("Components: { RectTransform: , Canvas: , UIController: }");
    const auto marker = Build<UIShootPoint>("Components: { RectTransform: , UIShootPoint: { ShootLayer: [Default] } }",
                                            ui->GetTransform());
    // A cube of size 2 centred on x = 4 has its near face at x = 3, where the line of fire from x
    // = -6 meets it.
    const auto wall = Build<Transform>("{ Position: [4, 0, 0], Components: { BoxCollider: { Size: 2 } } }");
    marker->Init(BuildShooter("MagCount: 0"));
    RunFrames();
    EXPECT_THAT(marker->Rect->AnchoredPosition(), IsNear(Over(3) - Over(0), 0.5f)) << "the wall's near face";
    wall->GetSceneObject()->SetActive(false);
    RunFrames();
    // With nothing in the line of fire the marker goes back to its zero position rather than
    // staying at the last hit.
    EXPECT_EQ(marker->Rect->AnchoredPosition(), Vector2());
}

class EntityHealthTest : public Testing::SmallSceneTest {
protected:
    Ref<EntityHealth> BuildHealth(bool defaultShow) {
        const auto health = Build<EntityHealth>(std::string(R"(
Components:
  EntityHealth: { StateObj: ./State, HpBar: ./State/Bar, TextHp: ./State/Hp, DefaultShow: )") +
                                                (defaultShow ? "true" : "false") + R"( }
Children:
  - Name: State
    Children: [{ Name: Bar }, { Name: Hp, Components: { RectTransform: , RichText: } }])");
        // The callbacks are in place before Init, so a refresh made by Init is recorded too.
        // Whether there is one depends on `defaultShow`.
        health->OnRefresh = [this, health] { Shown.Add(health->HpRuntime); };
        health->OnDamage = [this] { ++Damages; };
        health->OnDie = [this] { ++Deaths; };
        health->Init(health, 10);
        return health;
    }

    List<int> Shown;
    int Damages = 0, Deaths = 0;
};

TEST_F(EntityHealthTest, BlowsRoundHalfToEvenAndNothingCapsHealing) {
    const auto health = BuildHealth(true);
    // Starting from 10, a blow of 2.5 leaves 8 and one of 3.5 then leaves 4. A negative blow
    // heals, and 4 + 10 = 14 exceeds the initial 10.
    for (const auto& [power, left] : {std::pair{2.5f, 8}, {3.5f, 4}, {-10.0f, 14}}) {
        health->DoDamage(power);
        EXPECT_EQ(health->HpRuntime, left) << power;
    }
    EXPECT_EQ(Shown, (List{10, 8, 4, 14}));
    // The bar is the plain ratio 14 / 10, not limited to 1, and a unit above its initial health
    // still counts as full.
    EXPECT_EQ(health->HpBar->LocalScale().X, 1.4f);
    EXPECT_TRUE(health->IsFull());
}

TEST_F(EntityHealthTest, DiesOnceAndThenShowsNothingLeft) {
    const auto health = BuildHealth(true);
    health->DoDamage(12);
    health->DoDamage(1);
    EXPECT_EQ(health->HpRuntime, 0);
    // The blow after death is ignored altogether: no damage callback, no second death and no
    // further refresh.
    EXPECT_EQ(Damages, 1);
    EXPECT_EQ(Deaths, 1);
    EXPECT_EQ(Shown, (List{10, 0}));
    EXPECT_EQ(health->TextHp->Content(), "0");
    EXPECT_EQ(health->HpBar->LocalScale().X, 0);
}

TEST_F(EntityHealthTest, AHiddenDisplayWaitsForTheFirstBlow) {
    const auto health = BuildHealth(false);
    EXPECT_FALSE(health->StateObj->ActiveSelf());
    EXPECT_TRUE(Shown.IsEmpty());
    health->DoDamage(1);
    EXPECT_TRUE(health->StateObj->ActiveSelf());
    // Init did not refresh the hidden display, so the list starts with 9 and lacks the initial 10.
    EXPECT_EQ(Shown, (List{9}));
}

class RvBuffPageTest : public Testing::SmallSceneTest {
protected:
    // Hero, Item and Faster are members with initialisers, so they already exist when this body
    // runs and uses them.
    RvBuffPageTest() {
        Async::EngineThread::Init();  // Rewards reach the game through it.
        Build<UIController>(R"(
Components: { RectTransform: , Canvas: , UIController: }
Children:
  - Name: Page
    Active: false
    Components: { RectTransform: , UIRvBuff: { Icon: ./Icon, Description: ./Text } }
    Children:
      - { Name: Icon, Components: { RectTransform: , Image: } }
      - { Name: Text, Components: { RectTransform: , RichText: } })");
        const auto row = MakeShared<BuffItemData>();
        row->Icon = Faster;
        row->Description = "Runs faster";
        // The page's icon and text are filed under the buff's type, the same one that Item names
        // in its Type field.
        GeneralSetting::Ins()->BuffItemDic.Add(&TypeOf<BuffShift>(), row);
        Item->Init();
        // Stands in for a touch, since the item at z = 20 is out of the player's reach.
        Item->Target = Hero;
    }

    static Ref<UIRvBuff> Page() { return UIRvBuff::Ins(); }
    static bool IsOpen() { return UIController::Ins()->PageStack.Contains(Ref<UIPage>(Page())); }

    const Ref<Player> Hero = BuildPlayer();
    const Ref<ItemRvBuff> Item = Build<ItemRvBuff>(R"(
Position: [0, 0, 20]
Components:
  ItemRvBuff: { LayerMask: [Player], Type: { AssemblyName: Tavo, TypeName: Tavo.Game.BuffShift }, Duration: 5, Args: [0.5] }
  BoxCollider: { IsTrigger: true })");
    const Shared<Sprite> Faster = Sprite::Create(MakeShared<Texture2D>(4, 4));
};

TEST_F(RvBuffPageTest, AWatchedVideoGivesTheBuffToWhoeverTouchedTheItem) {
    auto& video = Testing::OfferVideo("Use Buff BuffShift");
    UIController::Ins()->Show<UIRvBuff>(Item);
    EXPECT_EQ(Page()->Icon->Sprite(), Faster);
    EXPECT_EQ(Page()->Description->Content(), "Runs faster");

    Page()->ShowRewardedVideo();
    // Lets the request get under way before the target is cleared, so the reward has to go to the
    // player who was there when the video was asked for.
    RunFrames(2);
    Item->Target = nullptr;  // The player walked off while the video played.
    Testing::WatchToTheEnd(video);
    RunFrames(2);
    ASSERT_TRUE(Hero->Buff->HasBuff<BuffShift>());
    EXPECT_EQ(Hero->Move->MoveSpeedActually(), 9);
    EXPECT_FALSE(IsOpen());
    // The reward uses the item up: it is no longer active and its object is hidden.
    EXPECT_FALSE(Item->Active);
    EXPECT_FALSE(Item->GetSceneObject()->ActiveSelf());
}

TEST_F(RvBuffPageTest, WithoutAVideoThePageClosesAndGivesNothing) {
    Testing::ScriptedChannel<>::Start({{"Use Buff BuffShift", {"unit"}}});
    UIController::Ins()->Show<UIRvBuff>(Item);
    Page()->ShowRewardedVideo();
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Hero->Buff->HasBuff<BuffShift>());
    // A request that brings no video costs nothing: the item stays active.
    EXPECT_TRUE(Item->Active);
}

TEST_F(RvBuffPageTest, AnythingButABuffItemShowsNoBuff) {
    // Opened with a real buff item first, so that an icon or text left over from it would show up
    // when the page opens for the player.
    UIController::Ins()->Show<UIRvBuff>(Item);
    UIController::Ins()->Hide(Ref<UIPage>(Page()));
    UIController::Ins()->Show<UIRvBuff>(Hero);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Page()->Item);
    EXPECT_FALSE(Page()->Icon->Sprite());
    EXPECT_EQ(Page()->Description->Content(), "");
    Page()->ShowRewardedVideo();
    // Checked without running a frame, so the page has to close within the call itself.
    EXPECT_FALSE(IsOpen()) << "with no buff to give, there is no video to watch";
}

}  // namespace

}  // namespace Tavo::Game
