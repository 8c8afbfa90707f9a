/*
 * Makes the renderer's classes known to the reflection registry and sets up the loaders that read
 * its assets. It also gives the asset reader a parser for the short forms of `MinMaxCurve`, which
 * tells them apart by the shape of the node alone.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/AssetReader.h"
#include "engine/reflect/Registry.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/SceneLighting.h"
#include "engine/render/loading/MaterialLoaders.h"
#include "engine/render/loading/ModelLoaders.h"
#include "engine/render/loading/TextureLoaders.h"
#include "engine/render/model/Palette.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/tilemap/Tilemap.h"

namespace Tavo::inline Engine {

namespace {

/// `2` is a constant, `[1, 2]` a range, and `[[0, 1], [1, 0]]` the keys of a curve.
bool ReadMinMaxCurve(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    MinMaxCurve& value = target.As<MinMaxCurve>();
    // The order of the tests matters. `[1, 2]` is taken as a range first; any other list with a
    // bare number in it, such as `[1, 2, 3]` or `[1, [0, 1]]`, fails. What remains, the empty list
    // included, is read as a curve.
    if (node.IsScalar())
        value = reader.Read<float>(node);
    else if (node.IsList() && node.Items.size() == 2 && node.Items[0].IsScalar())
        value = {reader.Read<float>(node.Items[0]), reader.Read<float>(node.Items[1])};
    else if (node.IsList() && std::ranges::any_of(node.Items, &AssetNode::IsScalar))
        node.Fail("A range has two numbers.");
    else if (node.IsList())
        value = MinMaxCurve(reader.Read<AnimationCurve>(node));
    // False, with the target unchanged, for a node that is neither a scalar nor a list.
    return node.IsScalar() || node.IsList();
}

}  // namespace

void RegisterRenderTypes() {
    Registry::Register<Camera, Light, SceneLighting, MeshFilter, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer,
                       LineRenderer, TrailRenderer, ParticleSystem, VideoPlayer, Material, Palette, Tilemap, Tile>();
    RegisterTextureLoaders();
    RegisterMaterialLoaders();
    RegisterModelLoaders();
    AssetReader::AddForm(TypeOf<MinMaxCurve>(), ReadMinMaxCurve);
}

}  // namespace Tavo::inline Engine
