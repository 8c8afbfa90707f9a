#pragma once

#include <string>

#include "engine/base/maths/Vector4.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Grass that bends away from the placeholders. It goes on the object of the grass's renderer, or above it.
class GrassNode : public EntityBase {
public:
    int MaterialIndex = 0;
    std::string ExtrusionProperty = "_Extrusion";
    std::string PlaceholderPositionsProperty = "_PlaceholderPositions";  ///< Ten vectors.
    std::string PlaceholderCountProperty = "_PlaceholderCount";          ///< A float, which may exceed ten.
    float ExtrusionRadius = 1;                                           ///< Compared with the square of the distance.
    float ExtrusionPower = 2;                                            ///< The extrusion right at a placeholder.
    bool RandRotate = false;  ///< Turns by a random number of quarter turns whenever it is enabled.

    static inline Dictionary<Ref<Engine::Renderer>, Shared<MaterialPropertyBlock>> RenderPropertyBlockDic;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Made once for each renderer, from the block that it has.
    Shared<MaterialPropertyBlock> GetPropertyBlock(Ref<Engine::Renderer> render) const;
    /// Sets this renderer's extrusion by the nearest placeholder. Nothing calls it unasked.
    virtual void Refresh();
    /// Hands the placeholders to the shared material.
    virtual void Refresh(const List<Vector4>& placeholderArray, int placeholderCount);

    static void Describe(TypeBuilder<GrassNode>& type);
};

}  // namespace Tavo::Game
