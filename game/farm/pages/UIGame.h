#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::inline Engine {
class Image;
class RawImage;
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class Train;
class UIProductList;
class WorldMapArea;

/// The page of play: the area's progress, the train's load and what is in storage.
class UIGame : public UIPageOf<UIGame> {
public:
    /// Found among its children. It changes only when the page refreshes, so set `AutoRefresh`.
    Ref<UIProductList> ProductList;

    Ref<SceneObject> CutProgressObj;  ///< Holds the next four, and is shown in an area with `ShowProgress`; optional.
    Ref<Image> CutProgress;           ///< A filled image.
    Ref<TextGraphic> TextCutProgress;
    Ref<RawImage> ImgMaskPreview;  ///< Shows the area's work mask; optional.
    Ref<Image> ImgProgressIcon;    ///< The icon of the phase of the area's first block.
    /// Shown with the progress while some block of the area waits for its seed, since the field ripens only once all
    /// are sown; optional.
    Ref<SceneObject> SowAllObj;

    Ref<Image> CapacityProgress;          ///< A filled image.
    Ref<TextGraphic> TextCapacityValue;   ///< The load.
    Ref<TextGraphic> TextCapacityCount;   ///< The capacity.
    Ref<SceneObject> CapacityNotFullObj;  ///< Shown while there is room.
    Ref<SceneObject> CapacityFullObj;     ///< Shown while there is none.
    /// Shown while the load holds seeds, which the count of the whole load does not tell apart; optional.
    Ref<SceneObject> SeedLoadObj;
    Ref<Image> ImgSeedLoad;         ///< The topmost seed's icon.
    Ref<TextGraphic> TextSeedLoad;  ///< How many seeds of that kind.
    /// Says what `ProductList` counts; shown while it lists any; optional.
    Ref<SceneObject> ProductListCaption;

    void Refresh(bool immediately) override;
    void OnLateFrame() override;

    /// Saves, and starts the level again. For a button.
    void Retry();

    static void Describe(TypeBuilder<UIGame>& type);

private:
    void ShowAreaProgress(Ref<WorldMapArea> area);
    void ShowLoad(const Train& train);
};

}  // namespace Tavo::Game
