/*
 * Answers the yes-or-no questions on which tutorial steps depend. A step asks them again in each
 * frame while it is unfinished, so they read the game's present state and keep no result. The
 * conditions on the train, the open page and the blocks answer false while what they look at is
 * missing, so a step waits until it is there. A step needs all of its conditions, and GuideAny
 * offers the alternative within such a list.
 */
#include "game/farm/guide/GuideCondition.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "game/farm/guide/Guide.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/kit/stack/StackList.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/pages/UIPage.h"

namespace Tavo::Game {

// Null until there is a player, so the conditions that use it test the train first.
Ref<Train> GuideCondition::PlayerTrain() { return Player() ? Player()->Train() : nullptr; }

void GuideCondition::Describe(TypeBuilder<GuideCondition>& type) { type.Method("Check", &GuideCondition::Check); }

bool GuideAny::Check() const {
    // Empty entries are skipped, and an empty list gives false, unlike the lists of a step itself.
    return std::ranges::any_of(ConditionList, [](const auto& condition) { return condition && condition->Check(); });
}

void GuideAny::Describe(TypeBuilder<GuideAny>& type) {
    type.Base<GuideCondition>().Field("ConditionList", &GuideAny::ConditionList);
}

// Reads the saved flag, so the other step needn't be enabled, or even be in the level.
bool GuideComplete::Check() const { return Guide::IsGuideComplete(Key); }

List<DropdownItem> GuideComplete::GetDefineKeys() { return Guide::GetDefineKeys(); }

void GuideComplete::Describe(TypeBuilder<GuideComplete>& type) {
    type.Base<GuideCondition>().Field("Key", &GuideComplete::Key);
}

bool GuideShowUI::Check() const {
    const Ref<UIController> pages = EntityBase::UI();
    // Compares the name of the page's own type, so a page derived from the named one doesn't
    // match.
    return pages && pages->Current && pages->Current->GetType().Name() == Name;
}

void GuideShowUI::Describe(TypeBuilder<GuideShowUI>& type) {
    type.Base<GuideCondition>().Field("Name", &GuideShowUI::Name);
}

bool GuideCheckBlockPhase::Check() const { return Block && Block->Info && Block->Info->CurrentPhase == Phase; }

void GuideCheckBlockPhase::Describe(TypeBuilder<GuideCheckBlockPhase>& type) {
    type.Base<GuideCondition>()
        .Field("Block", &GuideCheckBlockPhase::Block)
        .Field("Phase", &GuideCheckBlockPhase::Phase);
}

bool GuideCheckAreaSown::Check() const {
    if (!Block || !Block->Area) return false;
    // Block only serves to find the area; all blocks of that area are tested.
    return std::ranges::all_of(Block->Area->BlockList, [](const Ref<WorldMapBlock>& block) {
        const auto& info = block->Info;
        // The ripe phase counts without a look at the seed, because the harvest clears the seed
        // while the block may still be in that phase. Three sown blocks and a harvested one pass,
        // but a single block in the Plant phase without a seed makes the answer false.
        return info && (info->CurrentPhase == WorldBlockPhaseType::Gain ||
                        (info->CurrentPhase == WorldBlockPhaseType::Plant && info->HasSeed()));
    });
}

void GuideCheckAreaSown::Describe(TypeBuilder<GuideCheckAreaSown>& type) {
    type.Base<GuideCondition>().Field("Block", &GuideCheckAreaSown::Block);
}

bool GuideCheckHasSeed::Check() const {
    const Ref<Train> train = PlayerTrain();
    // One seed of whatever kind is enough; whether it suffices to sow a block is not asked.
    return train && train->TopProduct(ProductTypeData::IsSeed);
}

bool GuideCheckPlayerFull::Check() const {
    const Ref<Train> train = PlayerTrain();
    return train && train->IsCapacityFull();
}

bool GuideCheckPlayerEmpty::Check() const {
    const Ref<Train> train = PlayerTrain();
    return train && train->ProductList->Count() == 0;
}

bool GuideCheckPlayerRoom::Check() const {
    const Ref<Train> train = PlayerTrain();
    // Exactly enough room counts: a capacity of 10 with 7 products leaves 3, which passes for a
    // Room of 3 but not of 4.
    return train && train->Capacity - train->ProductList->Count() >= Room;
}

void GuideCheckPlayerRoom::Describe(TypeBuilder<GuideCheckPlayerRoom>& type) {
    type.Base<GuideCondition>().Field("Room", &GuideCheckPlayerRoom::Room);
}

bool GuideCheckProductMax::Check() const { return ProductInfo::GetInfo(ProductType)->IsMax(); }

void GuideCheckProductMax::Describe(TypeBuilder<GuideCheckProductMax>& type) {
    type.Base<GuideCondition>().Field("ProductType", &GuideCheckProductMax::ProductType);
}

}  // namespace Tavo::Game
