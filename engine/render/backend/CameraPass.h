#pragma once

#include "engine/render/backend/GraphicsDevice.h"

namespace Tavo::inline Engine {

class Light;
class Renderer;

/// Draws one camera's picture: shadows, opaque things, the sky, transparent things, and what is painted over them.
/// It keeps its lists from one call to the next, so that a steady scene allocates nothing.
class CameraPass {
public:
    void Draw(GraphicsDevice& device, Camera& camera, const Surface& surface);

private:
    /// Fills the list of visible things and finds the shadow casters. Returns the bounds of what can be shadowed.
    std::optional<Bounds> Cull(const Camera& camera);
    /// Returns the shader features that the shadows need.
    unsigned DrawShadows(GraphicsDevice& device, const Camera& camera, const Light& sun, const Bounds& receivers,
                         FrameUniforms& uniforms);
    /// Fills the shadow list from the casters chosen.
    void SubmitShadowCasters();
    void DrawDebugShapes(GraphicsDevice& device);

    /// A renderer that casts shadows, by its place in the renderer table. What it added to the visible list, if it is
    /// seen, serves the shadows too.
    struct Caster {
        std::uint32_t Slot;
        std::uint32_t FirstAdded = 0;
        std::uint32_t EndAdded = 0;
        bool IsSeen = false;
    };

    /// A renderer in view, by its place in the table, and its place among the casters if it is one.
    struct Seen {
        std::uint32_t Slot;
        std::uint32_t Caster;
    };

    DrawList _visible;
    DrawList _shadowing;
    std::vector<Caster> _casters;
    std::vector<Seen> _seen;
    /// By table slot: the plane of the view that last turned the renderer away. Slots move only when renderers go.
    std::vector<std::uint8_t> _outsidePlanes;
    std::vector<std::uint32_t> _shadowCasters;  ///< Indices of the casters that the sun's view holds.
    std::vector<BatchVertex> _debugVertices;
    std::vector<std::uint32_t> _debugIndices;
};

}  // namespace Tavo::inline Engine
