#pragma once

#include <array>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/base/maths/RectInt.h"

namespace Tavo::inline Engine {

/// The driver's state as the device last set it, so that a call that would change nothing is left out. A software
/// driver does real work for each call, even for one that sets what is already set.
///
/// Only the device sets this state. What else touches it (framebuffers made or copied, a shader compiled) runs
/// between passes, and each pass starts with `Forget`.
class GraphicsDeviceState {
public:
    static constexpr int TextureUnits = 16;

    GraphicsDeviceState() { Forget(); }

    /// Takes nothing for known, so that the next call of each kind goes through.
    void Forget();
    /// For when something else may have bound a texture to the active unit.
    void ForgetActiveTexture();

    void Switch(GLenum capability, bool on);
    void UseProgram(GLuint program);
    void BindBuffer(GLenum target, GLuint buffer);
    /// Binds the texture to the unit, and leaves the unit active only if it had to.
    void BindTexture(int unit, GLuint texture);
    /// Binds the texture to the unit and leaves that unit active, for edits to the texture.
    void SelectTexture(int unit, GLuint texture);
    /// Points an attribute into `buffer`, which is left bound if it had to be.
    void PointAttribute(GLuint attribute, GLuint buffer, GLint size, GLenum type, bool normalized, GLsizei stride,
                        std::size_t offset);
    void EnableAttribute(GLuint attribute, bool on);

    void BlendFunction(GLenum source, GLenum destination);
    void DepthMask(bool on);
    void DepthFunction(GLenum function);
    void CullFace(GLenum face);
    void FrontFace(GLenum winding);
    void ColorMask(bool on);
    void StencilFunction(GLint level);
    void StencilOperation(GLenum onPass);
    void Scissor(const RectInt& area);

private:
    static constexpr GLuint Unknown = ~0u;
    static constexpr int AttributeCount = 16;

    struct Pointer {
        GLuint Buffer = Unknown;
        GLint Size = 0;
        GLenum Type = 0;
        bool IsNormalized = false;
        GLsizei Stride = 0;
        std::size_t Offset = 0;

        bool operator==(const Pointer&) const = default;
    };

    enum Capability { Blend, DepthTest, CullFaces, ScissorTest, StencilTest, PolygonOffset, CapabilityCount };
    enum BufferTarget { ArrayBuffer, ElementBuffer, UniformBuffer, BufferTargetCount };

    std::array<GLuint, CapabilityCount> _capabilities{};
    std::array<GLuint, BufferTargetCount> _buffers{};
    std::array<GLuint, TextureUnits> _textures{};
    std::array<Pointer, AttributeCount> _pointers{};
    std::array<GLuint, AttributeCount> _enabledAttributes{};
    GLuint _program = Unknown;
    GLuint _activeUnit = Unknown;
    GLuint _blendSource = Unknown;
    GLuint _blendDestination = Unknown;
    GLuint _depthMask = Unknown;
    GLuint _depthFunction = Unknown;
    GLuint _cullFace = Unknown;
    GLuint _frontFace = Unknown;
    GLuint _colorMask = Unknown;
    GLuint _stencilLevel = Unknown;
    GLuint _stencilOnPass = Unknown;
    RectInt _scissor;
    bool _isScissorKnown = false;
};

}  // namespace Tavo::inline Engine
