/*
 * Turns draw lists and triangle batches into GL calls. BeginPass sets the surface, viewport,
 * features and frame uniforms that the draws after it rely on. Each draw then picks a shader
 * variant, sets its uniforms and textures, applies the render state, points the attributes at its
 * buffers and ends in Submit, which also counts it. Copies of meshes, textures, targets and
 * shaders are made on first use and refreshed when their version differs. Most state goes through
 * _state, so code that binds something behind its back has to make it forget.
 */
#include "engine/render/backend/GraphicsDevice.h"

#include <bit>
#include <iterator>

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
// Batches have no normals, so their first two coordinate sets take the mesh's locations 2 and 3.
// Instances occupy 4 to 8, which leaves 9 for the third set; that one is switched on and off
// between batches and meshes.
enum BatchAttribute : GLuint { Uv0 = Uv, Uv1 = Normal, Uv2 = AttributeCount };

// GL takes a buffer offset in place of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Where a vertex attribute lies in each vertex.
struct AttributeLayout {
    GLuint Attribute = 0;
    GLint Size = 0;
    GLenum Type = 0;
    bool IsNormalized = false;
    std::size_t Offset = 0;
};

const AttributeLayout MeshLayout[] = {
    {Position, 3, GL_FLOAT, false, offsetof(Vertex, Position)},
    {VertexColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Color)},
    {Uv, 2, GL_FLOAT, false, offsetof(Vertex, Uv)},
    {Normal, 3, GL_FLOAT, false, offsetof(Vertex, Normal)},
};

const AttributeLayout BatchLayout[] = {
    {Position, 3, GL_FLOAT, false, offsetof(BatchVertex, Position)},
    {VertexColor, 4, GL_UNSIGNED_BYTE, true, offsetof(BatchVertex, Color)},
    {Uv0, 4, GL_FLOAT, false, offsetof(BatchVertex, Uv0)},
    {Uv1, 4, GL_FLOAT, false, offsetof(BatchVertex, Uv1)},
    {Uv2, 4, GL_FLOAT, false, offsetof(BatchVertex, Uv2)},
};

void PointAtVertices(GraphicsDeviceState& state, GLuint buffer, GLsizei stride,
                     std::span<const AttributeLayout> layout) {
    for (const auto& [attribute, size, type, isNormalized, offset] : layout)
        state.PointAttribute(attribute, buffer, size, type, isNormalized, stride, offset);
}

template <class T>
void Upload(GraphicsDeviceState& state, GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    state.BindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// The table is indexed by the value of the enum, so its order must follow BlendFactor. A value
// beyond its end blends as GL_ONE.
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

/// One number for all that `SetSampling` sets.
int SamplingOf(FilterMode filter, TextureWrapMode wrapMode, bool hasMipmaps) {
    // The filter, the wrap mode and the flag each have their own digits: filter 1, wrap mode 1 and
    // mipmaps give 16 + 2 + 1 = 19. Wrap modes must stay below 8, or they would run into the
    // filter's part.
    return static_cast<int>(filter) * 16 + static_cast<int>(wrapMode) * 2 + hasMipmaps;
}

// Acts on the texture bound to the active unit. Without mipmaps the minifying filter must be one
// that needs no further levels, or GL would treat the texture as incomplete.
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

/// Sends `area` of the image into storage of its size and format, or makes that storage afresh with all of it.
void UploadImage(const Bitmap& image, TextureFormat format, const RectInt& area, bool isWhole) {
    const auto upload = [&](GLint stored, GLenum channels, GLenum type, const auto& pixels) {
        if (isWhole)
            glTexImage2D(GL_TEXTURE_2D, 0, stored, image.Width, image.Height, 0, channels, type, pixels.data());
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, area.X, area.Y, area.Width, area.Height, channels, type, pixels.data());
    };
    // Packs the rows of the area one behind another, passing each pixel through `pixel`. This is
    // needed even without a change of format, because rows in the image are image.Width apart
    // while GL here expects them area.Width apart.
    const auto convert = [&](auto pixel) {
        std::vector<decltype(pixel(Color32()))> pixels;
        pixels.reserve(static_cast<std::size_t>(area.Width) * area.Height);
        for (int row = area.Y; row < area.YMax(); ++row) {
            const auto line = std::span(image.Pixels).subspan(static_cast<std::size_t>(row) * image.Width + area.X);
            std::ranges::transform(line.first(area.Width), std::back_inserter(pixels), pixel);
        }
        return pixels;
    };
    if (format == TextureFormat::Alpha8) {
        upload(GL_R8, GL_RED, GL_UNSIGNED_BYTE, convert([](Color32 c) { return c.A; }));
    } else if (format == TextureFormat::RGB565) {
        const auto pack = [](Color32 c) {
            // Keeps the top 5, 6 and 5 bits. Red 255, green 128 and blue 0 become 31 << 11 | 32 <<
            // 5 | 0, which is 64512.
            return static_cast<std::uint16_t>(c.R >> 3 << 11 | c.G >> 2 << 5 | c.B >> 3);
        };
        upload(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, convert(pack));
    } else {
        const GLint stored = format == TextureFormat::RGBA4444 ? GL_RGBA4 : GL_RGBA8;
        if (isWhole)
            upload(stored, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels);
        else
            upload(stored, GL_RGBA, GL_UNSIGNED_BYTE, convert([](Color32 c) { return c; }));
    }
    if (!isWhole) return;
    // An Alpha8 picture is stored in the red channel, so it is made to read as white with that
    // value for alpha: (1, 1, 1, red). Other formats get the plain order back, since the same
    // texture may have held Alpha8 before. The loop relies on GL numbering the four swizzle
    // parameters, and the four channels, in sequence.
    for (int channel = 0; channel < 4; ++channel) {
        const GLint fromAlpha8 = channel == 3 ? GL_RED : GL_ONE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + channel,
                        format == TextureFormat::Alpha8 ? fromAlpha8 : GL_RED + channel);
    }
}

// A value in the draw's own properties goes before the material's. Null means that neither has it,
// and the callers then fall back to a default.
const PropertySheet::Entry* FindValue(const DrawState& state, std::string_view name) {
    const PropertySheet::Entry* entry = state.Properties ? state.Properties->Find(name) : nullptr;
    return entry ? entry : state.Material->Find(name);
}

// The draw's main texture wins over both sheets, but only for the main texture's name. An entry
// without a texture in the draw's properties hides the material's texture.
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
    // Besides tying the buffer to binding point 0, where LocateUniforms puts the block "Frame",
    // this first binding makes the name a real buffer. Until then glIsBuffer, which Acquire asks,
    // would deny it.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameUniforms);
    // Rows are sent without padding. An Alpha8 row of 3 pixels has 3 bytes, and with GL's default
    // alignment of 4 each further row would be read a byte too late.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glPolygonOffset(1, 2);
    for (GLuint attribute = 0; attribute < AttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // The comparison gives a divisor of 0 or 1: locations below FirstOfInstance advance with
        // each vertex, the rest with each instance.
        glVertexAttribDivisor(attribute, attribute >= FirstOfInstance);
    }
}

GraphicsDevice& GraphicsDevice::Acquire() {
    // Never destroyed at exit: by then the context is gone, and all that was in it.
    static auto& device = *new std::unique_ptr<GraphicsDevice>();
    Window::EnsureContext();
    // A context that does not know the buffer is not the one in which the device was made, so
    // every name that the device holds is useless and it is built anew.
    if (device && !glIsBuffer(device->_frameUniforms)) device.reset();
    if (!device) device.reset(new GraphicsDevice());
    return *device;
}

// A target or map that is made binds its texture to the active unit.

GpuTarget& GraphicsDevice::TargetOf(RenderTexture& texture) {
    GpuTarget& target = _targets.Of(texture, Vector2Int(texture.Width(), texture.Height()), !_isSoftware);
    _state.ForgetActiveTexture();
    return target;
}

GpuTarget& GraphicsDevice::ScratchTarget(int slot, const Vector2Int& size, bool multisampled) {
    // Each slot has two keys, so a plain and a multisampled target can exist side by side: slot 3
    // uses 6 and 7. A target of another size is erased first, because try_emplace would otherwise
    // return it unchanged.
    const int key = slot * 2 + multisampled;
    if (const auto kept = _scratchTargets.find(key); kept != _scratchTargets.end() && kept->second.Size() != size)
        _scratchTargets.erase(kept);
    GpuTarget& target = _scratchTargets.try_emplace(key, size, multisampled).first->second;
    _state.ForgetActiveTexture();
    return target;
}

ShadowMap& GraphicsDevice::Shadows() {
    if (!_shadowMap) {
        _shadowMap.emplace(_isSoftware ? 1024 : 2048);
        _state.ForgetActiveTexture();
    }
    return *_shadowMap;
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
    // The list may have been refilled since the last pass, so its instances are uploaded again at
    // its first draw, even if it is the same object.
    _uploadedList = nullptr;
    // The map may be made here, which binds its texture. It is therefore fetched before the state
    // is forgotten and the framebuffer bound, and given its unit only at the end.
    const GLuint shadowMap = features & ShaderFeature::Shadows ? Shadows().DepthTexture() : 0;
    _state.Forget();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    SetScissor(viewport);
    _state.Switch(GL_POLYGON_OFFSET_FILL, features & ShaderFeature::ShadowPass);
    Upload(_state, GL_UNIFORM_BUFFER, _frameUniforms, std::span(&uniforms, 1), GL_STREAM_DRAW);
    if (shadowMap) _state.BindTexture(GpuShader::ShadowMapUnit, shadowMap);
}

void GraphicsDevice::Clear(bool depth, std::optional<Color> color) {
    // glClear obeys the depth mask, which the last material may have turned off. It obeys the
    // scissor as well, so after BeginPass only the viewport is cleared.
    _state.DepthMask(true);
    if (color) glClearColor(color->R, color->G, color->B, color->A);
    glClear(GL_STENCIL_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GraphicsDevice::Draw(const DrawList& list, int firstQueue, int lastQueue) {
    const DrawState* inUse = nullptr;
    unsigned featuresInUse = 0;
    for (const auto& [state, queue, firstInstance, instanceCount] : list.Batches()) {
        if (queue < firstQueue || queue > lastQueue) continue;
        // A pass draws a list in several ranges of queues, and the list stays as it is meanwhile.
        if (std::exchange(_uploadedList, &list) != &list)
            Upload(_state, GL_ARRAY_BUFFER, _instances, list.Instances(), GL_STREAM_DRAW);
        // Something that receives no shadows is drawn with a variant that lacks both shadow bits,
        // even while the pass has them.
        const unsigned unwanted = state.ReceivesShadows ? 0 : ShaderFeature::Shadows | ShaderFeature::SoftShadows;
        const unsigned features = _features & ~unwanted;
        // Neighbours often differ only in their mesh, and then the program, its uniforms and its textures stay.
        if (!inUse || features != featuresInUse || !inUse->SharesMaterialWith(state)) UseMaterial(state, features);
        // Nothing changes a material while a list is drawn, so its render state is read once for a run of its batches.
        if (!inUse || inUse->Material != state.Material || inUse->IsMirrored != state.IsMirrored)
            Apply(state.Material->State(), state.IsMirrored);
        inUse = &state;
        featuresInUse = features;
        BindMesh(*state.Mesh);
        PointAtInstances(_instances, firstInstance);
        // Batches of triangles leave it on for the next of them, but a mesh lacks it.
        _state.EnableAttribute(Uv2, false);
        // The submesh's indices must be a view into the geometry's own array, as the distance
        // between the two pointers is the first index to draw. A submesh that starts at index 36
        // is read from byte 144 of the index buffer.
        const auto indices = state.Mesh->Indices(state.SubMesh);
        Submit(GL_TRIANGLES, indices.data() - state.Mesh->GetGeometry().Indices.data(), indices.size(), instanceCount);
    }
}

void GraphicsDevice::Draw(const TriangleBatch& batch, bool testsDepth, GLenum primitive) {
    if (batch.Indices.empty()) return;
    // An index past the end would have the driver read outside the vertex buffer. The empty batch
    // has already returned, so there is a largest index to look at.
    if (*std::ranges::max_element(batch.Indices) >= batch.Vertices.size())
        throw OutOfRangeError("A batch refers to a vertex that it lacks.");
    Material& material = batch.Material ? *batch.Material : *Material::Default("UI/Default");
    const bool shapesStencil = batch.Stencil == StencilUse::Push || batch.Stencil == StencilUse::Pop;
    UseMaterial({.Material = &material, .Properties = batch.Properties, .MainTexture = batch.Texture},
                _features | (shapesStencil ? ShaderFeature::StencilMask : 0u));
    // A copy, so that turning depth off for this batch leaves the material as it was.
    RenderState state = material.State();
    if (!testsDepth) state.DepthTest = state.DepthWrite = false;
    Apply(state, batch.Transform.IsMirroring());

    // Most batches stand in the same place as the one before them.
    if (_streamTransform != batch.Transform) {
        const DrawInstance instance{batch.Transform};
        Upload(_state, GL_ARRAY_BUFFER, _streamInstance, std::span(&instance, 1), GL_STREAM_DRAW);
        _streamTransform = batch.Transform;
    }
    PointAtInstances(_streamInstance, 0);
    Upload(_state, GL_ARRAY_BUFFER, _stream.Vertices, batch.Vertices, GL_STREAM_DRAW);
    Upload(_state, GL_ELEMENT_ARRAY_BUFFER, _stream.Indices, batch.Indices, GL_STREAM_DRAW);
    PointAtVertices(_state, _stream.Vertices, sizeof(BatchVertex), BatchLayout);
    _state.EnableAttribute(Uv2, true);

    if (batch.Clip) {
        const Rect scaled(Vector2::Scale(batch.Clip->Position(), _surface.Scale),
                          Vector2::Scale(batch.Clip->Size(), _surface.Scale));
        const Rect area = Rect::Intersection(scaled, {Vector2(_viewport.Position()), Vector2(_viewport.Size())});
        // Both corners are rounded, not the corner and the size, so that clips which share an edge
        // also share its pixel. From 10.4 to 20.6 gives 10 to 21, a width of 11, where rounding
        // the size of 10.2 would give 10.
        const Vector2Int min = Vector2Int::RoundToInt(area.Min());
        SetScissor({min, Vector2Int::RoundToInt(area.Max()) - min});
    }
    _state.Switch(GL_STENCIL_TEST, batch.Stencil != StencilUse::None);
    _state.StencilFunction(batch.StencilLevel);
    // A push raises the stencil value where its shape is drawn, and the matching pop lowers it
    // again. Other batches leave the stencil as it is.
    _state.StencilOperation(!shapesStencil ? GL_KEEP : batch.Stencil == StencilUse::Push ? GL_INCR : GL_DECR);
    _state.ColorMask(batch.WritesColor);

    Submit(primitive, 0, batch.Indices.size(), 1);

    // Draws from a list set neither the colour mask, the stencil test nor the scissor, so what
    // this batch changed has to be put back here.
    _state.ColorMask(true);
    _state.Switch(GL_STENCIL_TEST, false);
    SetScissor(_viewport);
}

void GraphicsDevice::UseMaterial(const DrawState& state, unsigned features) {
    for (Shader* shader : {state.Material->Shader.Get(), Shader::StandIn().Get()}) {
        if (!shader) continue;
        unsigned textures = 0;
        // The bits must run as Preamble reads them. In a shader with three textures of which the
        // second is not set, the first gives 128 and the third 512, so 640 is added to the
        // features.
        unsigned bit = ShaderFeature::FirstTexture;
        for (const ShaderProperty& property : shader->Properties().Span()) {
            if (property.Type != ShaderPropertyType::Texture) continue;
            if (FindTexture(state, property.Name)) textures |= bit;
            bit <<= 1;
        }
        auto* variant = _shaders.Of(*shader).Find(shader->Source(), features | textures, state.Material->Keywords());
        if (!variant) continue;
        _state.UseProgram(variant->Program);
        SetUniforms(state, shader->Source(), *variant);
        return;
    }
}

void GraphicsDevice::SetUniforms(const DrawState& state, const ShaderSource& source, GpuShader::Variant& variant) {
    // The program keeps its values, so only what differs from the last draw with it is set.
    const auto setVector = [](GLint location, std::optional<Vector4>& kept, const Vector4& v) {
        if (location >= 0 && kept != v) glUniform4f(location, v.X, v.Y, v.Z, v.W);
        kept = v;
    };
    int unit = GpuShader::FirstTextureUnit;
    for (int index = 0; index < source.Properties.Count(); ++index) {
        const ShaderProperty& property = source.Properties[index];
        GpuShader::Uniform& uniform = variant.Uniforms[index];
        if (property.Type == ShaderPropertyType::Texture) {
            if (uniform.Location >= 0) {
                Texture* texture = FindTexture(state, property.Name);
                texture ? BindTexture(unit, *texture) : BindPlainColor(unit, property.Default);
            }
            // The unit moves on even if the program has no use for this texture, to keep in step
            // with the units that LocateUniforms assigned.
            ++unit;
            const PropertySheet::Entry* transform = FindValue(state, uniform.TransformName);
            setVector(uniform.TransformLocation, uniform.Transform,
                      transform ? transform->Numbers : Vector4(1, 1, 0, 0));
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
            const std::span<const Vector4> values(items.data(), property.ArrayLength);
            if (std::ranges::equal(values, uniform.Items)) continue;
            uniform.Items.assign(values.begin(), values.end());
            glUniform4fv(uniform.Location, property.ArrayLength, &items[0].X);
        } else if (property.Type == ShaderPropertyType::Float || property.Type == ShaderPropertyType::Range) {
            // A float uniform takes only X, so a difference in the other three numbers is no
            // reason to set it.
            if (uniform.Value && uniform.Value->X == numbers.X) continue;
            uniform.Value = numbers;
            glUniform1f(uniform.Location, numbers.X);
        } else {
            setVector(uniform.Location, uniform.Value, numbers);
        }
    }
}

void GraphicsDevice::BindTexture(int unit, Texture& texture) {
    auto* image = dynamic_cast<Texture2D*>(&texture);
    if (image) return BindUploaded(unit, *image);
    // Any texture that is not a Texture2D has to be a RenderTexture, or the cast throws. The
    // target comes before SelectTexture, because making it binds its texture to the active unit.
    const GLuint name = TargetOf(dynamic_cast<RenderTexture&>(texture)).ColorTexture();
    _state.SelectTexture(unit, name);
    SetSampling(texture.FilterMode, texture.WrapMode, false);
}

void GraphicsDevice::BindUploaded(int unit, Texture2D& texture) {
    GpuTexture& copy = _textures.Of(texture);
    const int sampling = SamplingOf(texture.FilterMode, texture.WrapMode, texture.HasMipmaps());
    // The usual case: neither pixels nor sampling have changed, and binding is enough. Past this
    // point the texture is selected, since the calls below work on that of the active unit.
    if (copy.Version == texture.Version() && copy.Sampling == sampling) return _state.BindTexture(unit, copy.Name);
    _state.SelectTexture(unit, copy.Name);
    if (std::exchange(copy.Sampling, sampling) != sampling)
        SetSampling(texture.FilterMode, texture.WrapMode, texture.HasMipmaps());
    // The copy's old version is kept to ask what has changed since. If only the sampling differed,
    // the versions agree and no pixels are sent.
    const unsigned uploaded = std::exchange(copy.Version, texture.Version());
    if (uploaded == texture.Version()) return;
    const Bitmap& image = texture.Applied();
    const Vector2Int size(image.Width, image.Height);
    const TextureFormat format = texture.Format();
    // A copy that already holds what came before the patches takes only the area that they changed.
    const std::optional<RectInt> changed = texture.ChangedSince(uploaded);
    // New storage is needed when the changes are not known as an area, or when size or format
    // differ. Otherwise, for a copy at version 4 and a texture at 5 with a changed area of 8 x 8,
    // only those 64 pixels are sent.
    const bool isWhole = !changed || copy.Size != size || copy.Format != format;
    UploadImage(image, format, isWhole ? RectInt({}, size) : *changed, isWhole);
    // Levels of another size or format would make the whole texture read as black.
    const bool areMipmapsDue =
        copy.MipmapVersion != texture.MipmapVersion() || copy.Size != size || copy.Format != format;
    if (texture.HasMipmaps() && areMipmapsDue) glGenerateMipmap(GL_TEXTURE_2D);
    copy.Size = size;
    copy.Format = format;
    copy.MipmapVersion = texture.MipmapVersion();
}

void GraphicsDevice::BindPlainColor(int unit, const Vector4& color) {
    const Color32 pixel{Color(color)};
    // The key is the colour's four bytes, so defaults that round to the same bytes share one
    // texture of a single pixel. Its content and sampling never change, and a later use only binds
    // it.
    const auto [entry, isNew] = _plainColors.try_emplace(std::bit_cast<std::uint32_t>(pixel));
    if (!isNew) return _state.BindTexture(unit, entry->second);
    _state.SelectTexture(unit, entry->second);
    UploadImage(Bitmap(1, 1, pixel), TextureFormat::RGBA32, {0, 0, 1, 1}, true);
    SetSampling(FilterMode::Point, TextureWrapMode::Clamp, false);
}

void GraphicsDevice::BindMesh(Mesh& mesh) {
    GpuMesh& copy = _meshes.Of(mesh);
    if (copy.Version != mesh.Version()) {
        // The first upload expects the mesh to stay as it is. A mesh that comes back with another
        // version is taken for one that keeps changing.
        const GLenum usage = copy.Version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        Upload(_state, GL_ARRAY_BUFFER, copy.Vertices, std::span(mesh.GetGeometry().Vertices), usage);
        Upload(_state, GL_ELEMENT_ARRAY_BUFFER, copy.Indices, std::span(mesh.GetGeometry().Indices), usage);
        copy.Version = mesh.Version();
    }
    _state.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices);
    PointAtVertices(_state, copy.Vertices, sizeof(Vertex), MeshLayout);
}

// The instances of a batch start at `first` through the attribute offsets, as OpenGL ES 3.0 has no
// draw call that takes a first instance. One instance is five vectors, 80 bytes, so the third
// vector of instance 3 lies at 240 + 32 = 272.
void GraphicsDevice::PointAtInstances(GLuint buffer, int first) {
    static_assert(sizeof(DrawInstance) == (AttributeCount - FirstOfInstance) * sizeof(Vector4));
    for (GLuint attribute = FirstOfInstance; attribute < AttributeCount; ++attribute)
        _state.PointAttribute(attribute, buffer, 4, GL_FLOAT, false, sizeof(DrawInstance),
                              first * sizeof(DrawInstance) + (attribute - FirstOfInstance) * sizeof(Vector4));
}

void GraphicsDevice::Apply(const RenderState& state, bool isMirrored) {
    // One and Zero simply replace what is there, so blending can be off.
    _state.Switch(GL_BLEND, state.Source != BlendFactor::One || state.Destination != BlendFactor::Zero);
    _state.BlendFunction(ToGl(state.Source), ToGl(state.Destination));
    _state.DepthMask(state.DepthWrite);
    // GL writes no depth while the depth test is off. A state that writes without testing
    // therefore keeps the test on, with a comparison that always passes.
    _state.Switch(GL_DEPTH_TEST, state.DepthTest || state.DepthWrite);
    _state.DepthFunction(state.DepthTest ? GL_LEQUAL : GL_ALWAYS);
    _state.Switch(GL_CULL_FACE, state.Cull != CullMode::Off);
    _state.CullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces are clockwise, and a mirroring transform reverses the order of the corners.
    // Without the switch, culling would remove the wrong side.
    _state.FrontFace(isMirrored ? GL_CCW : GL_CW);
}

void GraphicsDevice::SetScissor(const RectInt& area) {
    // An area that covers the whole surface needs no scissor test. The comparison uses _surface,
    // so BeginPass must store the surface before it calls this.
    _state.Switch(GL_SCISSOR_TEST, area != RectInt({}, _surface.Size));
    _state.Scissor(area);
}

void GraphicsDevice::Submit(GLenum primitive, std::size_t firstIndex, std::size_t indexCount, int instanceCount) {
    glDrawElementsInstanced(primitive, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            Offset(firstIndex * sizeof(std::uint32_t)), instanceCount);
    const bool isShadow = _features & ShaderFeature::ShadowPass;
    ++(isShadow ? Stats.ShadowDrawCalls : Stats.DrawCalls);
    // Only triangles are counted, so a batch of another primitive adds a draw call alone. 36
    // indices in 10 instances add 12 * 10 = 120.
    if (primitive == GL_TRIANGLES)
        (isShadow ? Stats.ShadowTriangles : Stats.Triangles) += static_cast<int>(indexCount / 3) * instanceCount;
}

}  // namespace Tavo::inline Engine
