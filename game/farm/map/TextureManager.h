#pragma once

#include <optional>
#include <span>

#include "engine/base/maths/Color32.h"
#include "engine/base/maths/RectInt.h"
#include "engine/base/maths/Vector2Int.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class Texture2D;
}  // namespace Tavo::inline Engine

namespace Tavo::Render::Draw {
class TextureDrawBatch;
}

namespace Tavo::Game {

class WorldMapArea;

/// An area's work mask: opaque white where the ground is untouched, and clear where a tool has been. Its u runs along
/// world x and its v along world z, across the area's size.
///
/// It keeps count of each block's worked pixels, so a stroke costs only the pixels that it covers.
class TextureManager : public EntityBase {
public:
    Ref<WorldMapArea> Area;
    Vector2Int MaskSize;
    Vector2Int BlockTexSize;  ///< The pixels of one block. What the division leaves over belongs to none.
    Shared<Texture2D> MaskTex;
    /// The draw batch's own array, in rows from the bottom.
    std::span<const Color32> MaskPixels;
    /// How many pixels along the mask's edges a tool works once it has worked the pixel just inside them. A strip that
    /// narrow along the edging looks like the verge beyond it, not like ground still to work.
    int EdgeBand = 0;

    /// After the area has its record.
    void Init(Ref<WorldMapArea> area);

    /// Takes the mask from the area's record. One that is missing or unreadable is replaced by a white one, and one
    /// that is too small for the blocks is scaled to `MaskSize`.
    void LoadTex();
    void CreateTex();
    /// Saves the area's record, with the mask in it, when the mask has changed since it was last saved; the record's
    /// other members are saved as they change. Painting alone saves nothing.
    void SaveTex();
    /// Starts a new white mask, and saves it. Materials get it when the blocks' next phases are set up.
    void ClearTex();
    /// Reads the pixels back from the texture.
    void RefreshPixelsCache();

    /// Fills the pixels nearer to the point than `radius`. Painted as worked, it also works each strip of the
    /// `EdgeBand` between a worked pixel and the mask's edge.
    void Draw(Vector2 uv, int radius, const Color& color);
    void Draw(int x, int y, int radius, const Color& color);

    /// The share of that block's pixels that are clear.
    float WorkedShare(int blockX, int blockY) const;
    /// The middle of that block's untouched pixel that is nearest to a point, on the ground at the area's height; none
    /// once every pixel of the block is worked.
    std::optional<Vector3> NearestUntouched(int blockX, int blockY, Vector3 from) const;

    static void Describe(TypeBuilder<TextureManager>& type);

private:
    Color32 GetPixel(int x, int y) const;
    /// The part of the mask that belongs to blocks.
    RectInt BlockPixels() const;
    void Adopt(Shared<Texture2D> mask);
    /// `touched` and, where it comes within the edge band of one of the mask's edges, on out to that edge.
    RectInt WithEdgeBands(const RectInt& touched) const;
    /// Works the edge band beside each worked pixel within `pixels`, which reach the edges they lie by.
    void WorkEdgeBands(const RectInt& pixels);
    /// Adds the worked pixels of a rectangle to their blocks' counts, or with a `sign` of -1 takes them off.
    void Tally(const RectInt& pixels, int sign);

    Shared<Render::Draw::TextureDrawBatch> _batch;
    List<int> _workedPixels;  ///< For each block, in rows.
    bool _isChangedSinceSave = true;
};

}  // namespace Tavo::Game
