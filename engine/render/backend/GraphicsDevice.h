#pragma once

#include <map>

#include "engine/base/maths/RectInt.h"
#include "engine/render/Graphics.h"
#include "engine/render/backend/FrameUniforms.h"
#include "engine/render/backend/GpuCache.h"
#include "engine/render/backend/GpuShader.h"
#include "engine/render/backend/GpuTarget.h"
#include "engine/render/backend/GraphicsDeviceState.h"
#include "engine/render/backend/ShadowMap.h"
#include "engine/render/renderers/DrawList.h"
#include "engine/render/texture/Texture2D.h"

namespace Tavo::inline Engine {

class RenderTexture;

/// Where a pass draws.
struct Surface {
    GLuint Framebuffer = 0;
    Vector2Int Size;
    Vector2 Scale = Vector2::One();  ///< Its pixels for each pixel of the screen or texture that it stands for.
};

/// Owns everything that lives in the driver, and makes all draw calls.
class GraphicsDevice {
public:
    RenderStats Stats;

    /// Makes a context if there is none, and starts afresh if the last one was closed.
    static GraphicsDevice& Acquire();

    /// Whether the processor does the drawing, so that every sample is dear.
    bool IsSoftware() const { return _isSoftware; }
    GpuTarget& TargetOf(RenderTexture& texture);
    /// A picture for the frame's own use, kept until another size is asked for in the same `slot`.
    GpuTarget& ScratchTarget(int slot, const Vector2Int& size, bool multisampled);
    ShadowMap& Shadows();
    /// Frees the copies of assets that are gone.
    void Sweep();

    /// Draws from now on into `viewport` of a surface, with these values and `ShaderFeature`s.
    void BeginPass(const Surface& surface, const RectInt& viewport, const FrameUniforms& uniforms, unsigned features);
    /// Clears the viewport's stencil, and its depth and colour if asked.
    void Clear(bool depth, std::optional<Color> color);

    /// Draws the batches whose queues lie in [firstQueue, lastQueue].
    void Draw(const DrawList& list, int firstQueue, int lastQueue);
    void Draw(const TriangleBatch& batch, bool testsDepth, GLenum primitive = GL_TRIANGLES);

private:
    struct GpuMesh {
        GlBuffer Vertices;
        GlBuffer Indices;
        unsigned Version = 0;
    };

    struct GpuTexture {
        GlTexture Name;
        Vector2Int Size;
        TextureFormat Format = TextureFormat::RGBA32;
        unsigned Version = 0;
        unsigned MipmapVersion = 0;
        /// What `SetSampling` last gave it, or -1.
        int Sampling = -1;
    };

    GraphicsDevice();

    void UseMaterial(const DrawState& state, unsigned features);
    void SetUniforms(const DrawState& state, const ShaderSource& source, GpuShader::Variant& variant);
    void BindTexture(int unit, Texture& texture);
    void BindUploaded(int unit, Texture2D& texture);
    void BindPlainColor(int unit, const Vector4& color);
    void BindMesh(Mesh& mesh);
    void PointAtInstances(GLuint buffer, int first);
    void Apply(const RenderState& state, bool isMirrored);
    void SetScissor(const RectInt& area);
    void Submit(GLenum primitive, std::size_t firstIndex, std::size_t indexCount, int instanceCount);

    bool _isSoftware = false;
    GlBuffer _frameUniforms;
    GlBuffer _instances;
    /// The list whose instances `_instances` holds, for the rest of the pass.
    const DrawList* _uploadedList = nullptr;
    GpuMesh _stream;
    GlBuffer _streamInstance;
    std::optional<Matrix4x4> _streamTransform;  ///< What `_streamInstance` holds.
    GraphicsDeviceState _state;
    GpuCache<GpuMesh> _meshes;
    GpuCache<GpuTexture> _textures;
    GpuCache<GpuTarget> _targets;
    GpuCache<GpuShader> _shaders;
    std::map<std::uint32_t, GlTexture> _plainColors;
    std::map<int, GpuTarget> _scratchTargets;
    std::optional<ShadowMap> _shadowMap;

    Surface _surface;
    RectInt _viewport;
    unsigned _features = 0;
};

}  // namespace Tavo::inline Engine
