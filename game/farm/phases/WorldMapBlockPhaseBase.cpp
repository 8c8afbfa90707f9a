/*
 * Runs the common course of a block's phase: it measures the progress, turns work into products
 * and hands the block over to its next phase. Init has to come first, since the other steps read
 * `Block` or `Area`. A work step lies between BeforeWork and AfterWork, which compares the
 * progress of the two moments. Progress not yet paid out in products is kept in the block's info,
 * not in the pooled instance.
 */
#include "game/farm/phases/WorldMapBlockPhaseBase.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/products/Product.h"
#include "game/farm/train/Train.h"
#include "game/farm/train/TrainToolBase.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

const WorldMapBlockData& WorldMapBlockPhaseBase::Data() const { return Block->Data; }

const Shared<WorldMapBlockInfo>& WorldMapBlockPhaseBase::Info() const { return Block->Info; }

void WorldMapBlockPhaseBase::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    Area = area;
    Block = block;
    // A pooled instance still holds the progress of its last block, and could pass for complete
    // before the first refresh.
    Progress = 0;
}

void WorldMapBlockPhaseBase::Refresh() {
    ShowLock(Info()->Lock);
    RefreshProgress();
    if (TextProgress) TextProgress->SetContent(std::to_string(RoundTo(Progress * 100)));
}

void WorldMapBlockPhaseBase::ShowLock(bool isLocked) {
    if (LockObj) LockObj->SetActive(isLocked);
    if (UnlockObj) UnlockObj->SetActive(!isLocked);
    if (TextUnlockCost) TextUnlockCost->SetContent(std::to_string(Data().UnlockCost));
}

void WorldMapBlockPhaseBase::OnEnter(Ref<Game::Player> player) { player->Train()->OnEnter(Block); }

void WorldMapBlockPhaseBase::OnExit(Ref<Game::Player> player) { player->Train()->OnExit(Block); }

void WorldMapBlockPhaseBase::DeSpawn() { GamePool()->DeSpawn(Ref(this)); }

void WorldMapBlockPhaseBase::RefreshProgressWithCullingTex() {
    Progress = Area->TextureManager->WorkedShare(Block->X, Block->Y);
}

void WorldMapBlockPhaseBase::AfterWork(const WorkCallback& onDone) {
    RefreshProgress();
    const float worked = std::abs(Progress - BeforeProgress);
    // The small tolerance keeps rounding noise in the progress from counting as work.
    const bool changed = worked > 0.000001f;
    if (changed) {
        // The interval has to be above 0 here, or the loop in DropProducts would never end.
        if (CutProgressInterval > 0 && Data().CutOutputTemplate) DropProducts(worked);
        Refresh();
    }
    // Called last, when the products are out and the display is fresh, and also after a step that
    // changed nothing.
    if (onDone) onDone(changed);
}

void WorldMapBlockPhaseBase::DropProducts(float worked) {
    float& cutProgress = Info()->CutProgress;
    cutProgress += worked;
    // What is left over counts towards the next step. With an interval of 0.1, a stored 0.07 and
    // 0.16 of new work make 0.23: two products drop, and about 0.03 stays.
    while (cutProgress >= CutProgressInterval) {
        cutProgress -= CutProgressInterval;
        CreateProduct(Data().CutOutputTemplate);
    }
}

Ref<Product> WorldMapBlockPhaseBase::CreateProduct(Ref<Product> productTemplate) {
    const Ref<TrainToolBase> tool = Player()->Train()->CurrentTool;
    if (!tool) return nullptr;

    const Ref<Product> product = Product::Spawn(productTemplate);
    product->SetPosition(tool->WorkPosition() + Util::RandVector3(-0.2f, 0.2f, true));
    // Listed before its trigger goes on, since Product::Get takes it off this list again.
    Block->Map->ProductList.Add(product);

    Vector3 end = Position() + Util::RandVector3(-0.5f, 0.5f, true);
    end.Y += Util::RandFloat(-0.1f, 0.1f);
    product->FlyTo(end, 1, Util::RandFloat(0.2f, 0.5f), {});
    product->EnableGetTrigger();
    return product;
}

bool WorldMapBlockPhaseBase::CanGoNextPhase() const {
    if (!IsComplete()) return false;
    // A block without a phase holds nobody up, but a single one at 0.97 keeps the whole area
    // waiting.
    return !CheckAllBlock || std::ranges::all_of(Area->BlockList.Span(), [](const Ref<WorldMapBlock>& block) {
        return !block->PhaseInstance || block->PhaseInstance->IsComplete();
    });
}

void WorldMapBlockPhaseBase::GoNextPhase() {
    Info()->NextPhase();
    // This has to stay the last step, as the instance may be back in the pool, or in use again,
    // when the call returns.
    Block->SetPhase(NextPhase);
}

// Takes the lock from the authored data rather than from Info, so a preview does not depend on the
// saved state.
void WorldMapBlockPhaseBase::EnablePreview() { ShowLock(Data().DefaultLock); }

void WorldMapBlockPhaseBase::Describe(TypeBuilder<WorldMapBlockPhaseBase>& type) {
    type.Base<EntityBase>()
        .Field("PhaseType", &WorldMapBlockPhaseBase::PhaseType)
        .Field("NextPhase", &WorldMapBlockPhaseBase::NextPhase)
        .Field("CheckAllBlock", &WorldMapBlockPhaseBase::CheckAllBlock)
        .Field("LockObj", &WorldMapBlockPhaseBase::LockObj)
        .Field("TextUnlockCost", &WorldMapBlockPhaseBase::TextUnlockCost)
        .Field("UnlockObj", &WorldMapBlockPhaseBase::UnlockObj)
        .Field("TextProgress", &WorldMapBlockPhaseBase::TextProgress)
        .Field("CutProgressInterval", &WorldMapBlockPhaseBase::CutProgressInterval);
}

}  // namespace Tavo::Game
