#include "engine/reflect/Registry.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/runtime/physics/ContactListeners.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/kit/combat/BattleEntity.h"
#include "game/kit/combat/BattleEquipmentBase.h"
#include "game/kit/combat/EntityHealth.h"
#include "game/kit/combat/ShootBullet.h"
#include "game/kit/combat/Shooter.h"
#include "game/kit/transport/TransPointGroup.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/TopViewTest.h"

namespace Tavo::Game {

namespace {

/// Takes a point off the unit's health and battle values for each bullet that reaches it, and sends the bullet back.
struct BulletCatcher : EntityBase {
    void OnCreated() override {
        EntityBase::OnCreated();
        Extension::GetOrAddComponent<Physical::ColliderListener>(Collider)->onOverlapEnter.Add<ShootBullet>(
            {this, &BulletCatcher::Catch});
    }

    void Catch(Ref<ShootBullet> bullet) {
        GetComponent<EntityHealth>()->DoDamage(1);
        GetComponent<BattleEntity>()->Damage(nullptr, 1);
        GamePool()->DeSpawn(bullet);
    }
};

/// Writes down what a unit's handler hears.
struct Tally : Script, IBattleHandler {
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
        const auto unit = EntityBase::GamePool()->Spawn<BattleEntity>(Resources::Load<SceneObject>("Test/Unit"), nullptr, position);
        unit->Init(property, Handler, nullptr);
        unit->EnableBattle();
        return unit;
    }

    Ref<Shooter> BuildShooter(const std::string& fields) {
        const auto shooter = Build<Shooter>("Position: [-6, 0, 0]\nComponents: { Shooter: { BulletTemplate: Test/Bullet, "
                                            "ShootPoint: ., Direction: [1, 0, 0], " +
                                            fields + " } }");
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
    health->OnRefresh = [&] { shown.Add(health->HpRuntime); };
    health->Init(unit, 3);
    int deaths = 0;
    health->OnDie = [&] { ++deaths; };

    const auto shooter = BuildShooter("ShootStartWait: 0, ShootCountPerSecond: 4, MagCount: 0, BulletSpeed: 20");
    shooter->StartShoot();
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
    EXPECT_THAT(bullet->Position(), IsNear(Vector3(-6 + 1.9f * 20, 0, 0), 0.5f));
    RunSeconds(0.2f);
    EXPECT_FALSE(bullet->GetSceneObject()->ActiveInHierarchy());
}

}  // namespace

}  // namespace Tavo::Game
