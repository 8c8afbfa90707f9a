/*
 * Binds a block's ground renderer to the material and the work mask of its area, and hides grass
 * and unplowed soil that are done. Init runs the base first, which sets `Area`, and only then
 * ShowLayer, which reads it. Progress comes back from the same mask at each refresh.
 */
#include "game/farm/phases/GroundPhases.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture2D.h"
#include "game/farm/foliage/GrassNode.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"

namespace Tavo::Game {

void GroundPhase::ShowLayer(Ref<Engine::Renderer> renderer, const List<Shared<Material>>& materialsByArea,
                            const std::string& maskProperty) {
    // The area's index picks the material, so the list needs an entry for every area with such a
    // layer.
    const Shared<Material>& material = materialsByArea[Area->Index];
    material->SetVector(CenterOffsetProperty, Vector4(Area->Position()));
    material->SetTexture(maskProperty, Area->TextureManager->MaskTex);
    // The blocks of an area share this one material, so a value set on it for one block shows on
    // all of them.
    renderer->SetSharedMaterial(material);
}

void GroundPhase::Describe(TypeBuilder<GroundPhase>& type) {
    type.Base<WorldMapBlockPhaseBase>().Field("CenterOffsetProperty", &GroundPhase::CenterOffsetProperty);
}

void BlockGrass::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    GroundPhase::Init(area, block);
    ShowLayer(GrassRenderer, area->Map->GrassMatInsList, CullingProperty);
}

void BlockGrass::RefreshProgress() {
    // The base call comes first, since IsComplete reads the progress that it takes from the mask.
    // At 0.98 or more the child goes off, and below that it comes on again, as a pooled instance
    // may need after an earlier block.
    GroundPhase::RefreshProgress();
    GrassRenderer->GetSceneObject()->SetActive(!IsComplete());
}

void BlockGrass::Describe(TypeBuilder<BlockGrass>& type) {
    type.Base<GroundPhase>()
        .Field("GrassRenderer", &BlockGrass::GrassRenderer)
        .Field("CullingProperty", &BlockGrass::CullingProperty)
        .Field("GrassNode", &BlockGrass::GrassNode, GetComponentInChildrenAttribute{});
}

void BlockPlow::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    GroundPhase::Init(area, block);
    ShowLayer(PlowRenderer, area->Map->PlowMatInsList, PlowProperty);
}

void BlockPlow::RefreshProgress() {
    GroundPhase::RefreshProgress();
    PlowRenderer->GetSceneObject()->SetActive(!IsComplete());
}

void BlockPlow::Describe(TypeBuilder<BlockPlow>& type) {
    type.Base<GroundPhase>()
        .Field("PlowRenderer", &BlockPlow::PlowRenderer)
        .Field("PlowProperty", &BlockPlow::PlowProperty);
}

void BlockOre::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    GroundPhase::Init(area, block);
    ShowLayer(OreRenderer, area->Map->OreMatInsList, CullingProperty);
}

void BlockOre::Describe(TypeBuilder<BlockOre>& type) {
    type.Base<GroundPhase>()
        .Field("OreRenderer", &BlockOre::OreRenderer)
        .Field("CullingProperty", &BlockOre::CullingProperty);
}

}  // namespace Tavo::Game
