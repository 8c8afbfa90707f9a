/*
 * Turns the authored list of phase rows into a dictionary keyed by phase type, for lookups without
 * a search. Init fills the dictionary from the list, and reflection describes the list alone.
 */
#include "game/farm/phases/BlockPhaseSetting.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Sprite.h"
#include "framework/extension/collections/IListExtension.h"

namespace Tavo::Game {

void BlockPhaseData::Describe(TypeBuilder<BlockPhaseData>& type) {
    type.Field("Type", &BlockPhaseData::Type).Field("Icon", &BlockPhaseData::Icon);
}

void BlockPhaseSetting::Init() {
    SettingBase::Init();
    DataDic = Extension::IListExtension::ToDictionary(DataList, &BlockPhaseData::Type);
}

void BlockPhaseSetting::Describe(TypeBuilder<BlockPhaseSetting>& type) {
    type.Base<DataAsset>().Field("DataList", &BlockPhaseSetting::DataList);
}

}  // namespace Tavo::Game
