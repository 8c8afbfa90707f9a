#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/material/ShaderSource.h"

namespace Tavo::inline Engine {

/// What the engine defines for a shader beside a material's keywords: one bit for each.
namespace ShaderFeature {
enum : unsigned {
    ShadowPass = 1 << 0,
    Shadows = 1 << 1,
    SoftShadows = 1 << 2,
    LocalLights = 1 << 3,
    Fog = 1 << 4,
    StencilMask = 1 << 5,
    Software = 1 << 6,
    FirstTexture = 1 << 7,  ///< From here on, whether each of the shader's textures is set.
};
}

/// The compiled variants of one shader.
class GpuShader {
public:
    static constexpr int ShadowMapUnit = 0;
    static constexpr int FirstTextureUnit = 1;

    struct Uniform {
        GLint Location = -1;
        GLint TransformLocation = -1;  ///< Of a texture's scale and offset.
        std::string TransformName;
        // What the program holds, as the device last set it, so that an unchanged value is not set again.
        std::optional<Vector4> Value;
        std::optional<Vector4> Transform;
        std::vector<Vector4> Items;
    };

    struct Variant {
        unsigned Features = 0;
        List<std::string> Keywords;
        GLuint Program = 0;
        std::vector<Uniform> Uniforms;  ///< In the order of the shader's properties.
    };

    GpuShader() = default;
    GpuShader(const GpuShader&) = delete;
    GpuShader& operator=(const GpuShader&) = delete;
    ~GpuShader();

    /// Compiles it on first use. After one variant has failed, which logs one error, all are null.
    Variant* Find(const ShaderSource& source, unsigned features, const List<std::string>& keywords);

private:
    std::deque<Variant> _variants;
    bool _isBroken = false;
};

}  // namespace Tavo::inline Engine
