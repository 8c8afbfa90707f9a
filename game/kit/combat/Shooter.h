#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/entity/EntityBase.h"
#include "game/ui/animation/VeloraPlayerReference.h"

namespace Tavo::Game {

class ShootBullet;
class TransPointGroup;

enum class ShootDirectionMode {
    Direction = 0,          ///< The `Direction` field.
    ShootPointForward = 1,  ///< The shoot point's forward.
    TransForward = 2,       ///< `ForwardTrans`'s forward.
};
TAVO_ENUM(ShootDirectionMode, Direction, ShootPointForward, TransForward)

/// An automatic gun: while shooting is on it fires `ShootCountPerSecond` shots a second from `ShootPoint`, after a
/// wait before the first, in magazines of `MagCount` with a reload pause between them. A shot is one bullet, or a
/// formation of bullets placed by the points of a group. Several shots fall in one frame when the frame is long.
///
/// A rate of 0 or less fires nothing until it is raised.
class Shooter : public EntityBase {
public:
    List<Ref<SceneObject>> ShootFxList;  ///< Spawned at the shoot point with each bullet.
    Ref<ShootBullet> BulletTemplate;
    Ref<Transform> ShootPoint;
    ShootDirectionMode DirectionMode = ShootDirectionMode::Direction;
    Vector3 Direction = Vector3::Forward();
    Ref<Transform> ForwardTrans;
    VeloraPlayerReference TweenShoot;  ///< Recoil, restarted with each bullet.
    std::string ShootClipName = "Shoot";
    float BulletSpeed = 10;
    float ShootStartWait = 0.5f;  ///< Seconds before the first shot.
    float BulletLifeTime = 2;
    float ShootCountPerSecond = 1;
    int BulletNum = 1;        ///< With 2 or more and a formation chosen, each shot is the formation.
    int MagCount = 10;        ///< Shots in a magazine; 0 or less never runs out.
    float MagInterval = 1;    ///< Seconds of reloading.
    AuthoredEvent<> OnShoot;  ///< With each bullet.
    Action OnBeforeShootAction = [] {};
    Action OnShootAction = [] {};
    Delegate<void(Ref<ShootBullet>)> OnShootBulletAction = [](Ref<ShootBullet>) {};
    Action OnChangeMagStart = [] {};
    Action OnChangeMagComplete = [] {};
    List<Ref<TransPointGroup>> ShootFormationList;

    bool ActiveShooting = false;
    float ShootInterval = 1;  ///< Seconds between shots.
    RoutineHandle ShootRoutine;
    int BulletFormationIndex = -1;  ///< Into `ShootFormationList`; below 0 fires single bullets.

    int MagRemain() const { return MagCount - _magCounter; }

    /// Off, with a full magazine and the start wait to come.
    void Init();
    /// The next shot is due at once; the animator and the recoil run at the rate of fire.
    void RefreshShootParam(float shootCountPerSecond, float bulletLifeTime);
    void RefreshShootParam() { RefreshShootParam(ShootCountPerSecond, BulletLifeTime); }
    /// Restarts the routine; the start wait is not waited again until `Init` or `RefreshShootParam`.
    void StartShoot();
    void StopShoot();
    Vector3 GetShootDirection() const;
    /// Fires one bullet along the shot direction; the formation code places it afterwards.
    Ref<ShootBullet> Shoot();

    static void Describe(TypeBuilder<Shooter>& type);

private:
    Routine ShootCo();
    bool IsMagEmpty() const { return MagCount > 0 && _magCounter >= MagCount; }
    void FireShot();

    float _shootWaitTimer = 0;
    float _shootTimer = 0;
    float _changeMagTimer = 0;
    int _magCounter = 0;
};

}  // namespace Tavo::Game
