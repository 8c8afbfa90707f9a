#pragma once

#include <string>

#include "game/farm/phases/WorldMapBlockPhaseBase.h"

namespace Tavo::inline Engine {
class Material;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class GrassNode;

/// A layer of ground that is worked through the mask. Its renderer gets the area's copy of the layer's material, and
/// that gets the mask and the area's centre. The area's size is authored in the material.
class GroundPhase : public WorldMapBlockPhaseBase {
public:
    std::string CenterOffsetProperty = "_AreaCenterOffset";  ///< The material's vector for the area's position.

    void RefreshProgress() override { RefreshProgressWithCullingTex(); }

    static void Describe(TypeBuilder<GroundPhase>& type);

protected:
    void ShowLayer(Ref<Engine::Renderer> renderer, const List<Shared<Material>>& materialsByArea,
                   const std::string& maskProperty);
};

class BlockGrass : public GroundPhase {
public:
    Ref<Engine::Renderer> GrassRenderer;  ///< On a child, which is hidden once the block is done.
    std::string CullingProperty;          ///< The material's texture for the mask.
    Ref<Game::GrassNode> GrassNode;

    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    void RefreshProgress() override;

    static void Describe(TypeBuilder<BlockGrass>& type);
};

class BlockPlow : public GroundPhase {
public:
    Ref<Engine::Renderer> PlowRenderer;  ///< The unplowed soil, on a child that is hidden once the block is done.
    std::string PlowProperty;            ///< The material's texture for the mask.

    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    void RefreshProgress() override;

    static void Describe(TypeBuilder<BlockPlow>& type);
};

class BlockOre : public GroundPhase {
public:
    Ref<Engine::Renderer> OreRenderer;  ///< Never hidden.
    std::string CullingProperty;        ///< The material's texture for the mask.

    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;

    static void Describe(TypeBuilder<BlockOre>& type);
};

}  // namespace Tavo::Game
