/*
 * Reads a texture into a grid of nodes, runs A* between two of its cells and paints the path into
 * a copy of the texture. InitMap has to run first, as it makes the nodes and the copy; Search then
 * leaves its result in `Path` for DrawPath. Pixel changes reach the image through Apply and then
 * Refresh.
 */
#include "framework/maths/search/sample/Map.h"

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/maths/search/AStar.h"
#include "framework/runtime/profiling/StopwatchUtil.h"

namespace Tavo::Maths::Sample {

MapNode* Map::NodeAt(int x, int y) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return nullptr;
    // With a height of 10, cell (2, 3) is at 2 * 10 + 3 = 23. The cast comes first so that the
    // product is not computed in int.
    return &_nodes[static_cast<std::size_t>(x) * Height + y];
}

MapNode& Map::MapArray(Vector2Int cell) {
    MapNode* node = NodeAt(cell.X, cell.Y);
    if (!node) throw OutOfRangeError(fmt::format("The cell {} lies outside the map.", cell.ToString()));
    return *node;
}

void Map::OnStarted() { InitMap(); }

void Map::InitMap() {
    if (!MapTexture) ThrowNullReference();
    Width = MapTexture->Width();
    Height = MapTexture->Height();
    Texture = MakeShared<Texture2D>(Width, Height);
    Texture->FilterMode = MapTexture->FilterMode;  // A map of a few pixels is drawn sharp if its source is.
    // Brought to full size before any address is taken: growing the vector inside the loop could
    // move the nodes and leave `MapNodeList` and the cached neighbours dangling.
    _nodes.assign(static_cast<std::size_t>(Width) * Height, MapNode());
    MapNodeList.Clear();
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) {
            const Color color = MapTexture->GetPixel(x, y);
            Texture->SetPixel(x, y, color);
            MapNode& node = *NodeAt(x, y);
            node.Init(this, x, y);
            // Must follow Init, which sets the type to Normal. A colour of 0.2, 0.5, 0.6 has a
            // mean of about 0.43 and blocks the cell; alpha plays no part.
            if ((color.R + color.G + color.B) / 3 < 0.5f) node.ItemType = AStarItemType::Obstacle;
            MapNodeList.Add(&node);
        }
    }
    Texture->Apply();
    Refresh();
    for (MapNode& node : _nodes) node.CacheNeighbors();
}

void Map::Search() {
    // Cleared first, so that no earlier path remains if MapArray throws for a point outside the
    // map.
    Path.reset();
    Test::StopwatchUtil::TestOnce([this] {
        const double start = Time::RealtimeSinceStartup();
        Path = AStar::Search(MapNodeList.Span(), &MapArray(StartPoint), &MapArray(EndPoint));
        Logger::Info(fmt::format("Time : {}", Time::RealtimeSinceStartup() - start));
        if (Path) Logger::Info(fmt::format("Find Path : {}", Path->Count()));
    });
}

void Map::DrawPath() {
    Test::StopwatchUtil::TestOnce([this] {
        // Leaves only the lambda: the Apply and Refresh below still run without a path.
        if (!Path) return;
        for (AStarNode* node : *Path) {
            const auto& cell = static_cast<const MapNode&>(*node);
            // Changes the picture alone. Obstacles were settled in `ItemType` when the map was
            // read, so painted cells do not affect later searches.
            Texture->SetPixel(cell.X, cell.Y, PathColor);
        }
    });
    Texture->Apply();
    Refresh();
}

void Map::Refresh() {
    // Each call makes a new sprite; without an image there is nothing to do.
    if (Image) Image->SetSprite(Sprite::Create(Texture, Rect(0, 0, Width, Height), {0.5f, 0.5f}));
}

void Map::Describe(TypeBuilder<Map>& type) {
    type.Base<Script>()
        .Field("Image", &Map::Image)
        .Field("MapTexture", &Map::MapTexture)
        .Field("PathColor", &Map::PathColor)
        .Field("StartPoint", &Map::StartPoint)
        .Field("EndPoint", &Map::EndPoint)
        .Method("Search", &Map::Search)
        .Method("DrawPath", &Map::DrawPath)
        .Method("Refresh", &Map::Refresh);
}

}  // namespace Tavo::Maths::Sample
