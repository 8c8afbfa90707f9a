#include "engine/render/backend/CameraPass.h"

#include <climits>

#include "engine/render/ActiveList.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/backend/DevicePainter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/RendererTable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {

namespace {

constexpr std::uint32_t NoCaster = UINT32_MAX;
/// How many renderers ahead of its turn a walk starts fetching one. Drawing thousands of them waits on memory more than
/// it works.
constexpr std::size_t FetchAhead = 8;
/// In world units: how far shaders may move a vertex beyond its renderer's bounds, with room to spare.
constexpr float ShadowReachMargin = 1;
/// In shadow map texels: how far from a surface the lookup goes with its offset, its filter and its samples.
constexpr float ShadowReachTexels = 8;

/// The lines of a mesh renderer, which is what most are.
void Prefetch(const Renderer* renderer) {
    const auto* bytes = reinterpret_cast<const char*>(renderer);
    for (std::size_t offset = 0; offset < sizeof(MeshRenderer); offset += 64) __builtin_prefetch(bytes + offset);
}

/// The sun's view, whose projection is orthographic: a box lies in it, or crosses it, where along each of the view's
/// three axes its centre comes within its reach of the view's middle. That holds all that the planes of the view's
/// frustum would, and a hair more for rounding, with fewer sums.
class SunView {
public:
    explicit SunView(const Matrix4x4& viewProjection) {
        for (int axis = 0; axis < 3; ++axis) {
            const Vector4 row = viewProjection.GetRow(axis);
            _axes[axis] = row.XYZ();
            _spans[axis] = {std::abs(row.X), std::abs(row.Y), std::abs(row.Z)};
            _middles[axis] = row.W;
        }
    }

    bool Holds(const Bounds& box) const {
        for (int axis = 0; axis < 3; ++axis) {
            const float center = Vector3::Dot(_axes[axis], box.Center) + _middles[axis];
            const float reach = Vector3::Dot(_spans[axis], box.Extents) + Rounding;
            if (!(std::abs(center) <= 1 + reach)) return false;
        }
        return true;
    }

private:
    static constexpr float Rounding = 1e-3f;
    std::array<Vector3, 3> _axes;
    std::array<Vector3, 3> _spans;  ///< The axes' components, all positive.
    std::array<float, 3> _middles;
};

/// Where the camera can see a shadow fall: within its view, and within the bounds of what it sees that takes shadows. A
/// caster whose box, swept away from the sun, misses that place darkens no pixel, although it lies in the sun's view.
class ShadowReach {
public:
    /// `margin` widens every box by what shaders move vertices, the lookup's offset and filter, and rounding.
    ShadowReach(const Frustum& view, const Bounds& receivers, const Vector3& light, float margin) : _margin(margin) {
        const Vector3 low = receivers.Min() - Vector3::One() * margin;
        const Vector3 high = receivers.Max() + Vector3::One() * margin;
        for (int axis = 0; axis < 3; ++axis) {
            const float step = light[axis];
            _inverse[axis] = step == 0 ? 0 : 1 / step;
            _sign[axis] = step < 0 ? -1.0f : 1.0f;
            _enter[axis] = step < 0 ? high[axis] : low[axis];
            _leave[axis] = step < 0 ? low[axis] : high[axis];
        }
        for (std::size_t side = 0; side < view.Planes.size(); ++side) {
            const Plane& plane = view.Planes[side];
            _sides[side] = {plane.Normal,
                            {std::abs(plane.Normal.X), std::abs(plane.Normal.Y), std::abs(plane.Normal.Z)},
                            plane.Distance,
                            Vector3::Dot(plane.Normal, light)};
        }
    }

    bool Reaches(const Bounds& caster) const {
        const Vector3 extents = caster.Extents + Vector3::One() * _margin;
        // The stretch of the sweep that lies within the receivers' bounds, axis by axis.
        float from = 0, to = Mathf::Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float center = caster.Center[axis], reach = extents[axis] * _sign[axis];
            // Along an axis the light does not cross, the box must overlap the receivers' bounds where it stands.
            if (_inverse[axis] == 0) {
                if (center + reach < _enter[axis] || center - reach > _leave[axis]) return false;
                continue;
            }
            from = std::max(from, (_enter[axis] - center - reach) * _inverse[axis]);
            to = std::min(to, (_leave[axis] - center + reach) * _inverse[axis]);
        }
        if (!(from <= to)) return false;
        // That stretch is held by the boxes at its two ends, and neither may lie wholly outside a side of the view.
        for (const Side& side : _sides) {
            const float furthest = std::max(side.Along * from, side.Along * to);
            if (!(Vector3::Dot(side.Normal, caster.Center) + side.Distance + Vector3::Dot(side.Span, extents) +
                      furthest >=
                  0))
                return false;
        }
        return true;
    }

private:
    struct Side {
        Vector3 Normal;
        Vector3 Span;  ///< The normal's components, all positive.
        float Distance = 0;
        float Along = 0;  ///< How far the normal runs along the light.
    };

    float _margin;
    /// By axis: one over the light's step, or zero where it takes none; the side of the receivers' bounds that the
    /// sweep enters by, and the one it leaves by.
    std::array<float, 3> _inverse{}, _sign{}, _enter{}, _leave{};
    std::array<Side, 6> _sides{};
};

const Light* FindSun() {
    const Light* sun = nullptr;
    for (const Light* light : ActiveList<Light>::Items())
        if (light->Kind == LightType::Directional && (!sun || light->Intensity > sun->Intensity)) sun = light;
    return sun;
}

/// Returns whether there are any.
bool SetLocalLights(const Camera& camera, FrameUniforms& uniforms) {
    const Frustum frustum = camera.ViewFrustum();
    std::array<float, FrameUniforms::MaxLocalLights> distances;
    distances.fill(Mathf::Infinity);
    for (const Light* light : ActiveList<Light>::Items()) {
        const Vector3 position = light->GetTransform()->Position();
        if (light->Kind == LightType::Directional || light->Range <= 0 || light->Intensity == 0 ||
            !frustum.Intersects({position, Vector3::One() * (light->Range * 2)}))
            continue;
        const float distance = Vector3::Distance(position, uniforms.CameraPosition.XYZ());
        const auto furthest = std::ranges::max_element(distances);
        if (distance >= *furthest) continue;
        *furthest = distance;
        const float rim = light->Kind == LightType::Spot ? std::cos(light->SpotAngle * Mathf::Deg2Rad / 2) : -2;
        uniforms.LocalLights[furthest - distances.begin()] = {Vector4(position, 1 / (light->Range * light->Range)),
                                                              Vector4(light->GetTransform()->Forward(), rim),
                                                              light->Color * light->Intensity};
    }
    return distances[0] != Mathf::Infinity;
}

Vector4 FogShape(const RenderSettings& settings) {
    const float density = settings.FogDensity;
    if (settings.FogMode == FogMode::Exponential) return {0, 1, density, 0};
    if (settings.FogMode == FogMode::ExponentialSquared) return {0, 1, 0, density * density};
    const float depth = std::max(settings.FogEndDistance - settings.FogStartDistance, 1e-3f);
    return {-1 / depth, settings.FogEndDistance / depth, 0, 0};
}

void DrawSky(GraphicsDevice& device, const Camera& camera, Material& sky) {
    std::array<BatchVertex, 4> corners;
    for (int bits = 0; bits < 4; ++bits) {
        const Vector2 at(bits & 1 ? 1.0f : 0.0f, bits & 2 ? 1.0f : 0.0f);
        corners[bits].Position = Vector3(at * 2 - Vector2::One());
        corners[bits].Uv0 = Vector4(camera.ViewportPointToRay(at).Direction);
    }
    constexpr std::uint32_t indices[] = {0, 2, 3, 0, 3, 1};
    device.Draw({.Vertices = corners, .Indices = indices, .Material = &sky}, true);
}

}  // namespace

void CameraPass::Draw(GraphicsDevice& device, Camera& camera, const Surface& surface) {
    const Rect pixels = camera.PixelRect();
    const Vector2Int min = Vector2Int::RoundToInt(Vector2::Scale(pixels.Min(), surface.Scale));
    const RectInt viewport(min, Vector2Int::RoundToInt(Vector2::Scale(pixels.Max(), surface.Scale)) - min);
    if (viewport.Width <= 0 || viewport.Height <= 0) return;

    const RenderSettings& settings = RenderSettings::Current();
    FrameUniforms uniforms;
    uniforms.ViewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    uniforms.CameraPosition = Vector4(camera.GetTransform()->Position(), static_cast<float>(Time::Elapsed()));
    uniforms.AmbientSky = settings.AmbientLight;
    uniforms.AmbientGround = settings.AmbientGround;
    uniforms.FogColor = settings.FogColor;
    uniforms.FogShape = FogShape(settings);
    unsigned features = settings.Fog ? ShaderFeature::Fog : 0u;
    if (SetLocalLights(camera, uniforms)) features |= ShaderFeature::LocalLights;

    const std::optional<Bounds> receivers = Cull(camera);
    if (const Light* sun = FindSun()) {
        uniforms.SunDirection = Vector4(-sun->GetTransform()->Forward());
        uniforms.SunColor = sun->Color * sun->Intensity;
        if (receivers && sun->Shadows != LightShadows::None)
            features |= DrawShadows(device, camera, *sun, *receivers, uniforms);
    }

    device.BeginPass(surface, viewport, uniforms, features);
    const CameraClearFlags clear = camera.ClearFlags;
    const bool clearsColor = clear == CameraClearFlags::Skybox || clear == CameraClearFlags::SolidColor;
    device.Clear(clear != CameraClearFlags::Nothing,
                 clearsColor ? std::optional(camera.BackgroundColor) : std::nullopt);
    device.Draw(_visible, INT_MIN, RenderQueue::LastOpaque);
    if (clear == CameraClearFlags::Skybox && settings.Skybox) DrawSky(device, camera, *settings.Skybox);
    device.Draw(_visible, RenderQueue::LastOpaque + 1, INT_MAX);

    DevicePainter painter(device, true);
    camera.Guarded([&] { Graphics::AfterCamera()(camera, painter); });
    if (Camera::Main() == &camera) DrawDebugShapes(device);
}

std::optional<Bounds> CameraPass::Cull(const Camera& camera) {
    const Frustum frustum = camera.ViewFrustum();
    _visible.Begin(camera.GetTransform()->Position(), camera.GetTransform()->Rotation());
    _casters.clear();
    std::optional<Bounds> receivers;
    RendererTable& table = RendererTable::Get();
    table.Refresh();
    const std::span<const RendererTable::Traits> traits = table.TraitsOf();
    const std::span<const Bounds> bounds = table.Bounds();
    const int mask = camera.CullingMask;
    // The boxes first, and then the renderers in view, so that those can be fetched ahead of their turn.
    _seen.clear();
    _outsidePlanes.resize(traits.size());
    for (std::uint32_t slot = 0; slot < traits.size(); ++slot) {
        const RendererTable::Traits entry = traits[slot];
        if (!entry.IsIn(mask)) continue;
        if (entry.Casts()) _casters.push_back({slot});
        if (frustum.Intersects(bounds[slot], _outsidePlanes[slot]))
            _seen.push_back({slot, entry.Casts() ? static_cast<std::uint32_t>(_casters.size() - 1) : NoCaster});
    }
    // A renderer may enable or disable others as it submits, so the table is read afresh for each.
    for (std::size_t index = 0; index < _seen.size(); ++index) {
        if (index + FetchAhead < _seen.size()) Prefetch(table.Renderers()[_seen[index + FetchAhead].Slot]);
        const auto [slot, caster] = _seen[index];
        Renderer* renderer = table.Renderers()[slot];
        if (!renderer) continue;
        const bool receives = table.TraitsOf()[slot].Receives();
        const Bounds box = table.Bounds()[slot];
        const auto first = static_cast<std::uint32_t>(_visible.AddedCount());
        if (!renderer->Guarded([&] { renderer->Submit(_visible); })) continue;
        if (caster != NoCaster)
            _casters[caster] = {slot, first, static_cast<std::uint32_t>(_visible.AddedCount()), true};
        if (receives) receivers ? receivers->Encapsulate(box) : void(receivers = box);
    }
    _visible.Finish();
    return receivers;
}

unsigned CameraPass::DrawShadows(GraphicsDevice& device, const Camera& camera, const Light& sun,
                                 const Bounds& receivers, FrameUniforms& uniforms) {
    ShadowMap& map = device.Shadows();
    const ShadowMap::View view =
        map.Fit(camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), RenderSettings::Current().ShadowDistance,
                receivers, sun.GetTransform()->Rotation());
    const SunView sunView(view.ViewProjection);
    const Frustum inView = camera.ViewFrustum();
    const ShadowReach reach(inView, receivers, sun.GetTransform()->Forward(),
                            ShadowReachMargin + ShadowReachTexels * view.TexelSize);
    const RendererTable& table = RendererTable::Get();
    _shadowCasters.clear();
    bool isAnyOutOfReach = false;
    for (std::uint32_t index = 0; index < _casters.size(); ++index) {
        const Caster& caster = _casters[index];
        const Bounds& bounds = table.Bounds()[caster.Slot];
        if (!sunView.Holds(bounds)) continue;
        if (caster.IsSeen || reach.Reaches(bounds))
            _shadowCasters.push_back(index);
        else
            isAnyOutOfReach = true;
    }
    SubmitShadowCasters();
    if (_shadowing.Batches().empty() && isAnyOutOfReach) {
        // Whether the picture has shadows at all goes by every caster in the sun's view, whatever its shadow reaches.
        _shadowCasters.clear();
        for (std::uint32_t index = 0; index < _casters.size(); ++index)
            if (sunView.Holds(table.Bounds()[_casters[index].Slot])) _shadowCasters.push_back(index);
        SubmitShadowCasters();
    }
    if (_shadowing.Batches().empty()) return 0;

    uniforms.WorldToShadow = view.ViewProjection;
    uniforms.ShadowShape = {Mathf::Clamp01(sun.ShadowStrength), 1 / static_cast<float>(map.Size()), view.TexelSize, 0};
    FrameUniforms fromSun = uniforms;
    fromSun.ViewProjection = view.ViewProjection;
    const Vector2Int size(map.Size(), map.Size());
    device.BeginPass({map.Framebuffer(), size}, {{}, size}, fromSun, ShaderFeature::ShadowPass);
    device.Clear(true, std::nullopt);
    device.Draw(_shadowing, INT_MIN, INT_MAX);
    return ShaderFeature::Shadows | (sun.Shadows == LightShadows::Soft ? ShaderFeature::SoftShadows : 0u);
}

void CameraPass::SubmitShadowCasters() {
    const RendererTable& table = RendererTable::Get();
    _shadowing.Begin(_visible.ViewPosition(), _visible.ViewRotation(), RenderQueue::LastOpaque);
    for (std::size_t index = 0; index < _shadowCasters.size(); ++index) {
        if (index + FetchAhead < _shadowCasters.size()) {
            const Caster& later = _casters[_shadowCasters[index + FetchAhead]];
            if (!later.IsSeen) Prefetch(table.Renderers()[later.Slot]);
        }
        const Caster& caster = _casters[_shadowCasters[index]];
        if (caster.IsSeen) {
            // Neighbours in view mostly took neighbouring places in the view's list, and are taken again at once.
            std::uint32_t end = caster.EndAdded;
            for (; index + 1 < _shadowCasters.size(); ++index) {
                const Caster& next = _casters[_shadowCasters[index + 1]];
                if (!next.IsSeen || next.FirstAdded != end) break;
                end = next.EndAdded;
            }
            _shadowing.AddFrom(_visible, caster.FirstAdded, end);
        } else if (Renderer* renderer = table.Renderers()[caster.Slot]) {
            renderer->Guarded([&] { renderer->Submit(_shadowing); });
        }
    }
    _shadowing.Finish();
}

void CameraPass::DrawDebugShapes(GraphicsDevice& device) {
    const auto add = [this](const Vector3& position, const Color& color) {
        _debugIndices.push_back(static_cast<std::uint32_t>(_debugVertices.size()));
        _debugVertices.push_back({position, Color32(color)});
    };
    // The lines go over the faces, so that a filled shape keeps its outline.
    _debugVertices.clear();
    _debugIndices.clear();
    for (const DebugTriangle& triangle : DebugDraw::Triangles())
        for (const Vector3& corner : {triangle.A, triangle.B, triangle.C}) add(corner, triangle.Color);
    device.Draw({_debugVertices, _debugIndices}, false, GL_TRIANGLES);

    _debugVertices.clear();
    _debugIndices.clear();
    for (const DebugLine& line : DebugDraw::Lines())
        for (const Vector3& end : {line.From, line.To}) add(end, line.Color);
    device.Draw({_debugVertices, _debugIndices}, false, GL_LINES);
}

}  // namespace Tavo::inline Engine
