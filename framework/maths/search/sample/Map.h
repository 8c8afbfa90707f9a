#pragma once

#include <optional>
#include <vector>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/scene/Script.h"
#include "framework/maths/search/sample/MapNode.h"

namespace Tavo::inline Engine {
class Image;
}

namespace Tavo::Maths::Sample {

/// Shows A* on a map read from a texture: each pixel is a node, and dark ones (mean below one half) are obstacles.
/// The map is read when the component starts; `Search` and `DrawPath` are for the sample scene's buttons.
class Map : public Script {
public:
    Ref<Engine::Image> Image;        ///< Shows the working copy.
    Shared<Texture2D> MapTexture;    ///< The source, left as it is.
    Color PathColor = Color::Red();  ///< Painted on the nodes of the path.
    Vector2Int StartPoint;
    Vector2Int EndPoint;

    Shared<Texture2D> Texture;  ///< The working copy, which the path is painted into.
    int Width = 0;
    int Height = 0;
    List<AStarNode*> MapNodeList;
    std::optional<List<AStarNode*>> Path;  ///< The last result.

    /// The node of a cell, or null outside the map.
    MapNode* NodeAt(int x, int y);
    MapNode& MapArray(Vector2Int cell);

    void InitMap();
    /// Searches from `StartPoint` to `EndPoint` and logs the time that it took and the length of the path.
    void Search();
    /// Paints the last path into the working copy and shows it.
    void DrawPath();
    /// Shows the whole working copy in the image, pivot at its centre.
    void Refresh();

    void OnStarted() override;
    static void Describe(TypeBuilder<Map>& type);

private:
    std::vector<MapNode> _nodes;  ///< Column by column; never resized once read, so the node pointers hold.
};

}  // namespace Tavo::Maths::Sample
