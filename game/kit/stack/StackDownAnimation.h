#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class EndlessRainbow;

/// Unloads what was carried as a tower of chips, and topples that into a row along a rainbow.
class StackDownAnimation : public EntityBase {
public:
    std::string PlayerAnimation;  ///< Played before the tower falls, if set.
    float PlayerAnimationDuration = 0;
    float Height = 0;  ///< Between two chips of the tower.
    float Scale = 0;
    float SpawnInterval = 0;
    float DumpDistance = 0;  ///< Between two chips of the row.
    float RandPos = 0;
    AnimationCurve DumpCurve;
    AnimationCurve OffsetCurve;  ///< How much of its scatter a chip shows during its flight.
    float DumpSpeed = 0;
    float Delay = 0;  ///< Each chip flies this much longer than the one below it.
    Ref<SceneObject> WinFx;
    float WaitForWin = 0;
    bool WithRainbow = true;
    Ref<EndlessRainbow> Rainbow;  ///< The tower stands at its start, so one must be set even without `WithRainbow`.

    /// Finds the current level's rainbow.
    void Init();

    /// Makes a chip for each item, calls `onOverlay` with the item as it does, and then empties the list, which must
    /// live until then. The chips stay in the level.
    template <class TInstance>
    void StartAnimation(Ref<EntityBase> chipTemplate, List<TInstance>& list,
                        std::type_identity_t<Delegate<void(TInstance)>> onOverlay = {}, Action onDone = {}) {
        const auto onChip = [&list, onOverlay](int index) {
            if (onOverlay) onOverlay(list[index]);
        };
        StartRoutine(Animation(
            chipTemplate, list.Count(), onChip, [&list] { list.Clear(); }, std::move(onDone)));
    }

    static void Describe(TypeBuilder<StackDownAnimation>& type);

private:
    Routine Animation(Ref<EntityBase> chipTemplate, int count, Delegate<void(int)> onChip, Action onStacked,
                      Action onDone);
    void Dump(Ref<EntityBase> chip, Vector3 end, float duration, bool isLast);
    void LightRainbowUpTo(float z);

    int _rainbowIndex = -1;
};

}  // namespace Tavo::Game
