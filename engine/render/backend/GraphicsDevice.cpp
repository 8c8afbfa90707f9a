#include "engine/render/backend/GraphicsDevice.h"

#include <bit>

#include "engine/platform/window/Window.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/MaterialPropertyBlock.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/render/texture/Texture2D.h"

namespace Tavo::inline Engine {

namespace {

// The attribute locations of assets/Shader/Include/Engine.glsl.
enum Attribute : GLuint { Position, VertexColor, Uv, Normal, FirstOfInstance, AttributeCount = FirstOfInstance + 5 };
enum BatchAttribute : GLuint { Uv0 = Uv, Uv1 = Normal, Uv2 = AttributeCount };

// GL takes a buffer offset in place of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void PointAtVertices() {
    glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Position)));
    glVertexAttribPointer(VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, Color)));
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Uv)));
    glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Normal)));
}

void PointAtBatchVertices() {
    constexpr GLsizei stride = sizeof(BatchVertex);
    glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, Position)));
    glVertexAttribPointer(VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(BatchVertex, Color)));
    glVertexAttribPointer(Uv0, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, Uv0)));
    glVertexAttribPointer(Uv1, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, Uv1)));
    glVertexAttribPointer(Uv2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, Uv2)));
}

GLenum ToGl(BlendFactor factor) {
    constexpr GLenum factors[] = {GL_ZERO,
                                  GL_ONE,
                                  GL_DST_COLOR,
                                  GL_SRC_COLOR,
                                  GL_ONE_MINUS_DST_COLOR,
                                  GL_SRC_ALPHA,
                                  GL_ONE_MINUS_SRC_COLOR,
                                  GL_DST_ALPHA,
                                  GL_ONE_MINUS_DST_ALPHA,
                                  GL_SRC_ALPHA_SATURATE,
                                  GL_ONE_MINUS_SRC_ALPHA};
    const auto index = static_cast<std::size_t>(factor);
    return index < std::size(factors) ? factors[index] : GL_ONE;
}

void Apply(const RenderState& state, bool isMirrored) {
    Switch(GL_BLEND, state.Source != BlendFactor::One || state.Destination != BlendFactor::Zero);
    glBlendFuncSeparate(ToGl(state.Source), ToGl(state.Destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(state.DepthWrite);
    Switch(GL_DEPTH_TEST, state.DepthTest || state.DepthWrite);
    glDepthFunc(state.DepthTest ? GL_LEQUAL : GL_ALWAYS);
    Switch(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

void SetSampling(FilterMode filter, TextureWrapMode wrapMode, bool hasMipmaps) {
    const GLint magnify = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapped = filter == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
                            : filter == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                             : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                       : wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                             : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? mipmapped : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadImage(const Bitmap& image, TextureFormat format) {
    const auto upload = [&image](GLint stored, GLenum channels, GLenum type, const auto& pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, stored, image.Width, image.Height, 0, channels, type, pixels.data());
    };
    if (format == TextureFormat::Alpha8) {
        Bytes alphas(image.Pixels.size());
        std::ranges::transform(image.Pixels, alphas.begin(), &Color32::A);
        upload(GL_R8, GL_RED, GL_UNSIGNED_BYTE, alphas);
    } else if (format == TextureFormat::RGB565) {
        std::vector<std::uint16_t> packed(image.Pixels.size());
        std::ranges::transform(image.Pixels, packed.begin(),
                               [](Color32 c) { return c.R >> 3 << 11 | c.G >> 2 << 5 | c.B >> 3; });
        upload(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packed);
    } else {
        upload(format == TextureFormat::RGBA4444 ? GL_RGBA4 : GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels);
    }
    for (int channel = 0; channel < 4; ++channel) {
        const GLint fromAlpha8 = channel == 3 ? GL_RED : GL_ONE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + channel,
                        format == TextureFormat::Alpha8 ? fromAlpha8 : GL_RED + channel);
    }
}

const PropertySheet::Entry* FindValue(const DrawState& state, std::string_view name) {
    const PropertySheet::Entry* entry = state.Properties ? state.Properties->Find(name) : nullptr;
    return entry ? entry : state.Material->Find(name);
}

Texture* FindTexture(const DrawState& state, std::string_view name) {
    if (state.MainTexture && name == Material::MainTextureName) return state.MainTexture;
    const PropertySheet::Entry* entry = FindValue(state, name);
    return entry ? entry->Texture.Get() : nullptr;
}

}  // namespace

GraphicsDevice::GraphicsDevice() {
    const std::string name = Window::Graphics().Name;
    for (const char* rasteriser : {"llvmpipe", "softpipe", "SwiftShader"})
        _isSoftware |= name.find(rasteriser) != std::string::npos;
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameUniforms);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glPolygonOffset(1, 2);
    for (GLuint attribute = 0; attribute < AttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute >= FirstOfInstance);
    }
}

GraphicsDevice& GraphicsDevice::Acquire() {
    // Never destroyed at exit: by then the context is gone, and all that was in it.
    static auto& device = *new std::unique_ptr<GraphicsDevice>();
    Window::EnsureContext();
    if (device && !glIsBuffer(device->_frameUniforms)) device.reset();
    if (!device) device.reset(new GraphicsDevice());
    return *device;
}

GpuTarget& GraphicsDevice::TargetOf(RenderTexture& texture) {
    return _targets.Of(texture, Vector2Int(texture.Width(), texture.Height()), !_isSoftware);
}

GpuTarget& GraphicsDevice::ScratchTarget(int slot, const Vector2Int& size, bool multisampled) {
    const int key = slot * 2 + multisampled;
    if (const auto kept = _scratchTargets.find(key); kept != _scratchTargets.end() && kept->second.Size() != size)
        _scratchTargets.erase(kept);
    return _scratchTargets.try_emplace(key, size, multisampled).first->second;
}

ShadowMap& GraphicsDevice::Shadows() {
    return _shadowMap ? *_shadowMap : _shadowMap.emplace(_isSoftware ? 1024 : 2048);
}

void GraphicsDevice::Sweep() {
    _meshes.Sweep();
    _textures.Sweep();
    _targets.Sweep();
    _shaders.Sweep();
}

void GraphicsDevice::BeginPass(const Surface& surface, const RectInt& viewport, const FrameUniforms& uniforms,
                               unsigned features) {
    _surface = surface;
    _viewport = viewport;
    _features = features | (_isSoftware ? ShaderFeature::Software : 0u);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    SetScissor(viewport);
    Switch(GL_POLYGON_OFFSET_FILL, features & ShaderFeature::ShadowPass);
    Upload(GL_UNIFORM_BUFFER, _frameUniforms, std::span(&uniforms, 1), GL_STREAM_DRAW);
    if (features & ShaderFeature::Shadows) {
        glActiveTexture(GL_TEXTURE0 + GpuShader::ShadowMapUnit);
        glBindTexture(GL_TEXTURE_2D, Shadows().DepthTexture());
    }
    glActiveTexture(GL_TEXTURE0 + GpuShader::FirstTextureUnit);
}

void GraphicsDevice::Clear(bool depth, std::optional<Color> color) {
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->R, color->G, color->B, color->A);
    glClear(GL_STENCIL_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GraphicsDevice::Draw(const DrawList& list, int firstQueue, int lastQueue) {
    bool isUploaded = false;
    const DrawState* inUse = nullptr;
    unsigned featuresInUse = 0;
    for (const auto& [state, queue, firstInstance, instanceCount] : list.Batches()) {
        if (queue < firstQueue || queue > lastQueue) continue;
        if (!std::exchange(isUploaded, true)) Upload(GL_ARRAY_BUFFER, _instances, list.Instances(), GL_STREAM_DRAW);
        const unsigned unwanted = state.ReceivesShadows ? 0 : ShaderFeature::Shadows | ShaderFeature::SoftShadows;
        const unsigned features = _features & ~unwanted;
        // Neighbours often differ only in their mesh, and then the program, its uniforms and its textures stay.
        if (!inUse || features != featuresInUse || !inUse->SharesMaterialWith(state)) UseMaterial(state, features);
        inUse = &state;
        featuresInUse = features;
        Apply(state.Material->State(), state.IsMirrored);
        BindMesh(*state.Mesh);
        PointAtInstances(firstInstance);
        const auto indices = state.Mesh->Indices(state.SubMesh);
        Submit(GL_TRIANGLES, indices.data() - state.Mesh->GetGeometry().Indices.data(), indices.size(), instanceCount);
    }
}

void GraphicsDevice::Draw(const TriangleBatch& batch, bool testsDepth, GLenum primitive) {
    if (batch.Indices.empty()) return;
    if (*std::ranges::max_element(batch.Indices) >= batch.Vertices.size())
        throw OutOfRangeError("A batch refers to a vertex that it lacks.");
    Material& material = batch.Material ? *batch.Material : *Material::Default("UI/Default");
    const bool shapesStencil = batch.Stencil == StencilUse::Push || batch.Stencil == StencilUse::Pop;
    UseMaterial({.Material = &material, .Properties = batch.Properties, .MainTexture = batch.Texture},
                _features | (shapesStencil ? ShaderFeature::StencilMask : 0u));
    RenderState state = material.State();
    if (!testsDepth) state.DepthTest = state.DepthWrite = false;
    Apply(state, batch.Transform.IsMirroring());

    const DrawInstance instance{batch.Transform};
    Upload(GL_ARRAY_BUFFER, _instances, std::span(&instance, 1), GL_STREAM_DRAW);
    PointAtInstances(0);
    Upload(GL_ARRAY_BUFFER, _stream.Vertices, batch.Vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _stream.Indices, batch.Indices, GL_STREAM_DRAW);
    PointAtBatchVertices();
    glEnableVertexAttribArray(Uv2);

    if (batch.Clip) {
        const Rect scaled(Vector2::Scale(batch.Clip->Position(), _surface.Scale),
                          Vector2::Scale(batch.Clip->Size(), _surface.Scale));
        const Rect area = Rect::Intersection(scaled, {Vector2(_viewport.Position()), Vector2(_viewport.Size())});
        const Vector2Int min = Vector2Int::RoundToInt(area.Min());
        SetScissor({min, Vector2Int::RoundToInt(area.Max()) - min});
    }
    Switch(GL_STENCIL_TEST, batch.Stencil != StencilUse::None);
    glStencilFunc(GL_EQUAL, batch.StencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !shapesStencil ? GL_KEEP : batch.Stencil == StencilUse::Push ? GL_INCR : GL_DECR);
    glColorMask(batch.WritesColor, batch.WritesColor, batch.WritesColor, batch.WritesColor);

    Submit(primitive, 0, batch.Indices.size(), 1);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisableVertexAttribArray(Uv2);
    SetScissor(_viewport);
}

void GraphicsDevice::UseMaterial(const DrawState& state, unsigned features) {
    for (Shader* shader : {state.Material->Shader.Get(), Shader::StandIn().Get()}) {
        if (!shader) continue;
        unsigned textures = 0;
        unsigned bit = ShaderFeature::FirstTexture;
        for (const ShaderProperty& property : shader->Properties().Span()) {
            if (property.Type != ShaderPropertyType::Texture) continue;
            if (FindTexture(state, property.Name)) textures |= bit;
            bit <<= 1;
        }
        const auto* variant =
            _shaders.Of(*shader).Find(shader->Source(), features | textures, state.Material->Keywords());
        if (!variant) continue;
        glUseProgram(variant->Program);
        SetUniforms(state, shader->Source(), *variant);
        return;
    }
}

void GraphicsDevice::SetUniforms(const DrawState& state, const ShaderSource& source,
                                 const GpuShader::Variant& variant) {
    const auto setVector = [](GLint location, const Vector4& v) { glUniform4f(location, v.X, v.Y, v.Z, v.W); };
    GLenum unit = GL_TEXTURE0 + GpuShader::FirstTextureUnit;
    for (int index = 0; index < source.Properties.Count(); ++index) {
        const ShaderProperty& property = source.Properties[index];
        const GpuShader::Uniform& uniform = variant.Uniforms[index];
        if (property.Type == ShaderPropertyType::Texture) {
            glActiveTexture(unit++);
            if (uniform.Location >= 0) {
                Texture* texture = FindTexture(state, property.Name);
                texture ? BindTexture(*texture) : BindPlainColor(property.Default);
            }
            const PropertySheet::Entry* transform = FindValue(state, uniform.TransformName);
            setVector(uniform.TransformLocation, transform ? transform->Numbers : Vector4(1, 1, 0, 0));
            continue;
        }
        if (uniform.Location < 0) continue;
        const PropertySheet::Entry* entry = FindValue(state, property.Name);
        const Vector4& numbers = entry ? entry->Numbers : property.Default;
        if (property.ArrayLength > 0) {
            // In full, or the rest would keep another material's values.
            std::array<Vector4, ShaderProperty::MaxArrayLength> items;
            if (entry)
                std::copy_n(entry->Array.begin(), std::min(entry->Array.Count(), property.ArrayLength), items.begin());
            glUniform4fv(uniform.Location, property.ArrayLength, &items[0].X);
        } else if (property.Type == ShaderPropertyType::Float || property.Type == ShaderPropertyType::Range) {
            glUniform1f(uniform.Location, numbers.X);
        } else {
            setVector(uniform.Location, numbers);
        }
    }
}

void GraphicsDevice::BindTexture(Texture& texture) {
    auto* image = dynamic_cast<Texture2D*>(&texture);
    if (image)
        BindUploaded(*image);
    else
        glBindTexture(GL_TEXTURE_2D, TargetOf(dynamic_cast<RenderTexture&>(texture)).ColorTexture());
    SetSampling(texture.FilterMode, texture.WrapMode, image && image->HasMipmaps());
}

void GraphicsDevice::BindUploaded(Texture2D& texture) {
    GpuTexture& copy = _textures.Of(texture);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (std::exchange(copy.Version, texture.Version()) == texture.Version()) return;
    const Bitmap& image = texture.Applied();
    const Vector2Int size(image.Width, image.Height);
    const TextureFormat format = texture.Format();
    UploadImage(image, format);
    // Levels of another size or format would make the whole texture read as black.
    const bool areMipmapsDue =
        copy.MipmapVersion != texture.MipmapVersion() || copy.Size != size || copy.Format != format;
    if (texture.HasMipmaps() && areMipmapsDue) glGenerateMipmap(GL_TEXTURE_2D);
    copy.Size = size;
    copy.Format = format;
    copy.MipmapVersion = texture.MipmapVersion();
}

void GraphicsDevice::BindPlainColor(const Vector4& color) {
    const Color32 pixel{Color(color)};
    const auto [entry, isNew] = _plainColors.try_emplace(std::bit_cast<std::uint32_t>(pixel));
    glBindTexture(GL_TEXTURE_2D, entry->second);
    if (!isNew) return;
    UploadImage(Bitmap(1, 1, pixel), TextureFormat::RGBA32);
    SetSampling(FilterMode::Point, TextureWrapMode::Clamp, false);
}

void GraphicsDevice::BindMesh(Mesh& mesh) {
    GpuMesh& copy = _meshes.Of(mesh);
    if (copy.Version != mesh.Version()) {
        const GLenum usage = copy.Version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        Upload(GL_ARRAY_BUFFER, copy.Vertices, std::span(mesh.GetGeometry().Vertices), usage);
        Upload(GL_ELEMENT_ARRAY_BUFFER, copy.Indices, std::span(mesh.GetGeometry().Indices), usage);
        copy.Version = mesh.Version();
    }
    glBindBuffer(GL_ARRAY_BUFFER, copy.Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices);
    PointAtVertices();
}

void GraphicsDevice::PointAtInstances(int first) {
    static_assert(sizeof(DrawInstance) == (AttributeCount - FirstOfInstance) * sizeof(Vector4));
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint attribute = FirstOfInstance; attribute < AttributeCount; ++attribute)
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                              Offset(first * sizeof(DrawInstance) + (attribute - FirstOfInstance) * sizeof(Vector4)));
}

void GraphicsDevice::SetScissor(const RectInt& area) {
    Switch(GL_SCISSOR_TEST, area != RectInt({}, _surface.Size));
    glScissor(area.X, area.Y, area.Width, area.Height);
}

void GraphicsDevice::Submit(GLenum primitive, std::size_t firstIndex, std::size_t indexCount, int instanceCount) {
    glDrawElementsInstanced(primitive, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            Offset(firstIndex * sizeof(std::uint32_t)), instanceCount);
    const bool isShadow = _features & ShaderFeature::ShadowPass;
    ++(isShadow ? Stats.ShadowDrawCalls : Stats.DrawCalls);
    if (primitive == GL_TRIANGLES)
        (isShadow ? Stats.ShadowTriangles : Stats.Triangles) += static_cast<int>(indexCount / 3) * instanceCount;
}

}  // namespace Tavo::inline Engine
