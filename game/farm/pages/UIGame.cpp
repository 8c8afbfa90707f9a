#include "game/farm/pages/UIGame.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"
#include "game/farm/crops/BlockPlant.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/pages/UIProduct.h"
#include "game/farm/phases/BlockPhaseSetting.h"
#include "game/farm/phases/EntityProgress.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/kit/stack/StackList.h"

namespace Tavo::Game {

namespace {

// A sown block's own progress is its growth, which comes by itself; what the player does there is sow. So a field
// being sown counts each plant block as done once it has its seed, and reads 100 % once sowing is done. Any block of
// it in another phase counts its own progress, as the area does, whichever block comes first.
float WorkShown(const WorldMapArea& area, float progress) {
    const auto& blocks = area.BlockList;
    const auto isPlant = [](const Ref<WorldMapBlock>& block) {
        return block->PhaseInstance.As<BlockPlant>() != nullptr;
    };
    if (std::ranges::none_of(blocks, isPlant)) return progress;
    float done = 0;
    for (const auto& block : blocks) {
        const auto& phase = block->PhaseInstance;
        if (!phase) continue;
        if (const auto plant = phase.As<BlockPlant>())
            done += plant->IsEmpty() ? 0 : 1;
        else
            done += phase->IsComplete() ? 1 : phase->Progress;
    }
    return done / static_cast<float>(blocks.Count());
}

bool WaitsForSeeds(const WorldMapArea& area) {
    return std::ranges::any_of(area.BlockList, [](const Ref<WorldMapBlock>& block) {
        const auto plant = block->PhaseInstance.As<BlockPlant>();
        return plant && plant->IsEmpty();
    });
}

int CountOfKind(const Train& train, const std::string& type) {
    return static_cast<int>(std::ranges::count_if(train.ProductList->List, [&](const Ref<EntityBase>& entity) {
        const auto product = entity.As<Product>();
        return product && product->Type == type;
    }));
}

}  // namespace

void UIGame::Refresh(bool) {
    const auto stock = ProductManager::Ins()->GetStorageInfoList();
    if (ProductListCaption) ProductListCaption->SetActive(!stock.IsEmpty());
    ProductList->Init(stock);
}

void UIGame::OnLateFrame() {
    const Ref<Train> train = Player() ? Player()->Train() : nullptr;
    if (!train) return;
    if (CutProgressObj) ShowAreaProgress(train->CurrentArea);
    ShowLoad(*train);
}

void UIGame::ShowAreaProgress(Ref<WorldMapArea> area) {
    // A locked area, met at its gate, has no work to show yet.
    const bool isShown = area && area->ShowProgress && area->IsUnlock();
    CutProgressObj->SetActive(isShown);
    if (!isShown) return;
    if (SowAllObj) SowAllObj->SetActive(WaitsForSeeds(*area));

    const float progress = WorkShown(*area, area->GetAreaProgress());
    CutProgress->SetFillAmount(progress);
    // The whole percent reached, so that a field that is not done never reads 100.
    TextCutProgress->SetContent(PercentText(std::floor(progress * 100 + 0.001f) / 100));
    if (ImgMaskPreview) ImgMaskPreview->SetTexture(area->TextureManager->MaskTex);
    ImgProgressIcon->SetSprite(BlockPhaseSetting::Ins()->DataDic[area->BlockList.Front()->Info->CurrentPhase].Icon);
}

void UIGame::ShowLoad(const Train& train) {
    CapacityProgress->SetFillAmount(train.CapacityProgress());
    CapacityFullObj->SetActive(train.IsCapacityFull());
    CapacityNotFullObj->SetActive(!train.IsCapacityFull());
    TextCapacityValue->SetContent(std::to_string(train.ProductList->Count()));
    TextCapacityCount->SetContent(std::to_string(train.Capacity));
    if (!SeedLoadObj) return;
    const Ref<Product> seed = train.TopProduct(ProductTypeData::IsSeed);
    SeedLoadObj->SetActive(bool(seed));
    if (!seed) return;
    // Of the kind shown: a wagon of one kind loaded over a few of another read as all of the top one.
    ImgSeedLoad->SetSprite(seed->TypeData->Icon);
    TextSeedLoad->SetContent(std::to_string(CountOfKind(train, seed->Type)));
}

void UIGame::Retry() {
    // The load, the ground and the masks are saved only here and on pause, while coins and phases are saved at once.
    Save()->SaveSync();
    Level()->LevelStart();
}

void UIGame::Describe(TypeBuilder<UIGame>& type) {
    type.Base<UIPage>()
        .Field("ProductList", &UIGame::ProductList, GetComponentInChildrenAttribute{})
        .Field("CutProgressObj", &UIGame::CutProgressObj)
        .Field("CutProgress", &UIGame::CutProgress)
        .Field("TextCutProgress", &UIGame::TextCutProgress)
        .Field("ImgMaskPreview", &UIGame::ImgMaskPreview)
        .Field("ImgProgressIcon", &UIGame::ImgProgressIcon)
        .Field("SowAllObj", &UIGame::SowAllObj)
        .Field("CapacityProgress", &UIGame::CapacityProgress)
        .Field("TextCapacityValue", &UIGame::TextCapacityValue)
        .Field("TextCapacityCount", &UIGame::TextCapacityCount)
        .Field("CapacityNotFullObj", &UIGame::CapacityNotFullObj)
        .Field("CapacityFullObj", &UIGame::CapacityFullObj)
        .Field("SeedLoadObj", &UIGame::SeedLoadObj)
        .Field("ImgSeedLoad", &UIGame::ImgSeedLoad)
        .Field("TextSeedLoad", &UIGame::TextSeedLoad)
        .Field("ProductListCaption", &UIGame::ProductListCaption)
        .Method("Retry", &UIGame::Retry);
}

}  // namespace Tavo::Game
