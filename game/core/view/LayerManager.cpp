/*
 * Fills the layer masks by reflection, using each field's own name as the layer's name: the field
 * Player gets the mask of the layer "Player". Renaming a field therefore changes which layer it
 * looks up.
 */
#include "game/core/view/LayerManager.h"

#include "framework/extension/reflection/TypeExtension.h"
#include "framework/runtime/util/LayerUtil.h"

namespace Tavo::Game {

void LayerManager::AutoCache() {
    for (const FieldInfo* field : Extension::TypeExtension::GetFieldsWithType(GetType(), TypeOf<LayerMask>()))
        field->Set(*this, Util::LayerUtil::NameToMask({field->Name()}));
}

void LayerManager::Describe(TypeBuilder<LayerManager>& type) {
    type.Base<EntityBase>()
        .Field("Player", &LayerManager::Player)
        .Field("Item", &LayerManager::Item)
        .Field("Road", &LayerManager::Road)
        .Field("Wall", &LayerManager::Wall)
        .Field("CullingMask", &LayerManager::CullingMask);
}

}  // namespace Tavo::Game
