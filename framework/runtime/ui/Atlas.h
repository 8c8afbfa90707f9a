#pragma once

#include <optional>

#include "engine/base/containers/Dictionary.h"
#include "engine/render/texture/Sprite.h"

namespace Tavo::UI::Atlas {

/// Sprites by name.
class Atlas : public DataAsset {
public:
    std::optional<List<Shared<Sprite>>> Sprites;
    List<std::string> SpriteNames;  ///< One for each sprite.
    /// Built on loading, if there is a list of sprites.
    std::optional<Dictionary<std::string, Shared<Sprite>>> Dics;

    /// A missing sprite or name is logged and left out. A name that is given twice throws.
    void OnLoaded() override;

    static void Describe(TypeBuilder<Atlas>& type);
};

namespace AtlasManager {

/// From the atlas of that name under "Atlas/", which is looked for once. Whatever is missing is logged and gives null.
Shared<Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);

}  // namespace AtlasManager
}  // namespace Tavo::UI::Atlas
