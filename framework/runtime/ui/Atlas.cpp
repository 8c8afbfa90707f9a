/*
 * Pairs sprites with names by index when an atlas loads, and serves them by atlas name and sprite
 * name. GetSprite loads an atlas on the first request and answers later ones from AtlasList. A
 * lookup that finds nothing is logged and gives null.
 */
#include "framework/runtime/ui/Atlas.h"

#include "engine/assets/Resources.h"
#include "engine/base/Logger.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::UI::Atlas {
namespace {

/// Resources keeps the atlases alive.
Dictionary<std::string, Ref<Atlas>> AtlasList;

}  // namespace

void Atlas::OnLoaded() {
    if (!Sprites) return;
    Dics.emplace();
    if (SpriteNames.Count() < Sprites->Count()) Logger::Error("Atlas:" + Name() + " has sprites without a name!");
    // With 3 sprites and 2 names, the third sprite gets no entry and cannot be found by name.
    for (int i = 0; i < Sprites->Count(); ++i) {
        if (!(*Sprites)[i])
            Logger::Error("null sprite");
        else if (SpriteNames.HasIndex(i))
            Dics->Add(SpriteNames[i], (*Sprites)[i]);
    }
}

void Atlas::Describe(TypeBuilder<Atlas>& type) {
    type.Base<DataAsset>().Field("Sprites", &Atlas::Sprites).Field("SpriteNames", &Atlas::SpriteNames);
}

Shared<Sprite> AtlasManager::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    // The result is stored even when it is null, so later requests for that name do not load
    // again.
    if (!AtlasList.ContainsKey(atlasName)) AtlasList.Add(atlasName, Resources::Load<Atlas>("Atlas/" + atlasName));

    const Ref<Atlas> atlas = AtlasList[atlasName];
    if (!atlas)
        Logger::Error("Find Atlas：" + atlasName + "! But it is null!");
    else if (!atlas->Dics)
        Logger::Error("Atlas:" + atlasName + " dic is null!");
    else if (const auto* sprite = atlas->Dics->Find(spriteName))
        return *sprite;
    else
        Logger::Error("Sprite is not found：" + atlasName + ", " + spriteName);
    return nullptr;
}

}  // namespace Tavo::UI::Atlas
