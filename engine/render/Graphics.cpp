/*
 * Draws whole pictures, for the window, for a single camera or for a screenshot. Each entry point
 * opens a `Drawing`, which holds the device, bars a second picture from starting inside the first
 * and publishes the stats at its end. `DrawEverything` then sorts the cameras, draws those with
 * target textures, draws the screen's cameras directly or through a scratch target, and puts the
 * overlay on top.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Logger.h"
#include "engine/platform/system/Files.h"
#include "engine/platform/window/Screen.h"
#include "engine/platform/window/Window.h"
#include "engine/render/ActiveList.h"
#include "engine/render/backend/CameraPass.h"
#include "engine/render/backend/DevicePainter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine::Graphics {
namespace {

// A screenshot holds its own target while `DrawEverything` uses the scene's, so the two need
// separate slots.
enum ScratchSlot { SceneSlot, ScreenshotSlot };

CameraPass cameraPass;
std::vector<Ref<Camera>> cameras;
RenderStats stats;
Vector2 renderScale = Vector2::One();
bool isDrawing = false;

/// The span of one picture.
class Drawing {
public:
    GraphicsDevice& Device = GraphicsDevice::Acquire();

    Drawing() {
        // A throw here means that the destructor does not run, so the outer picture keeps its flag
        // and its stats.
        if (std::exchange(isDrawing, true))
            throw InvalidOperationError("A picture cannot be started from inside another.");
        Device.Sweep();
        Device.Stats = {};
    }
    Drawing(const Drawing&) = delete;
    ~Drawing() {
        stats = Device.Stats;
        isDrawing = false;
    }
};

Vector2Int ScreenSize() { return {Screen::Width(), Screen::Height()}; }

void DrawToTexture(GraphicsDevice& device, Camera& camera) {
    GpuTarget& target = device.TargetOf(*camera.TargetTexture);
    cameraPass.Draw(device, camera, {target.Framebuffer(), target.Size()});
    target.Resolve();
}

void DrawScreenCameras(GraphicsDevice& device, const Surface& surface) {
    device.BeginPass(surface, {{}, surface.Size}, {}, 0);
    // Cameras may cover only part of the surface, and the rest must not show what was there
    // before.
    device.Clear(true, Color::Black());
    for (const Ref<Camera>& camera : cameras)
        if (camera && !camera->TargetTexture) cameraPass.Draw(device, *camera, surface);
}

void DrawOverlay(GraphicsDevice& device, const Surface& screen) {
    FrameUniforms uniforms;
    uniforms.ViewProjection = Matrix4x4::Ortho(0, Screen::Size().X, 0, Screen::Size().Y, -1e5f, 1e5f);
    uniforms.CameraPosition.W = static_cast<float>(Time::Elapsed());
    device.BeginPass(screen, {{}, screen.Size}, uniforms, 0);
    device.Clear(true, std::nullopt);
    DevicePainter painter(device, false);
    // A failing handler is logged and the picture still gets finished, so a screenshot can go on
    // to read its target.
    try {
        Overlay()(painter);
    } catch (const std::exception& error) {
        Logger::Exception(error);
    }
}

void DrawEverything(GraphicsDevice& device, GLuint framebuffer, bool multisampled) {
    cameras.clear();
    // The upper bound puts a camera after those of equal depth, so ties keep the list's order,
    // oldest first.
    for (Camera* camera : ActiveList<Camera>::Items())
        cameras.insert(
            std::ranges::upper_bound(cameras, camera->Depth, {}, [](const auto& other) { return other->Depth; }),
            camera);
    // These come before the screen's cameras, which may show the textures drawn here.
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->TargetTexture) DrawToTexture(device, *camera);

    const Surface screen{framebuffer, ScreenSize()};
    // Rounded up, so a small share of a narrow screen still leaves a pixel: 1367 wide at 0.75 is
    // 1025.25 and becomes 1026.
    const Vector2Int size = Vector2Int::CeilToInt(Vector2::Scale(Screen::Size(), renderScale));
    if (size == screen.Size && !multisampled) {
        DrawScreenCameras(device, screen);
    } else {
        GpuTarget& scene = device.ScratchTarget(SceneSlot, size, multisampled);
        // The scale comes from the rounded size, not from `renderScale`. For 1367 at 0.75, a
        // full-width camera then spans all 1026 columns, where 0.75 itself would round to 1025.
        DrawScreenCameras(
            device,
            {scene.Framebuffer(), size, {Vector2(size).X / Screen::Size().X, Vector2(size).Y / Screen::Size().Y}});
        scene.CopyTo(framebuffer, screen.Size);
    }
    DrawOverlay(device, screen);
}

}  // namespace

void Install() {
    Frame::Subscribe(FrameStage::Drawing, [] {
        if (Window::IsOpen() && !Window::IsMinimised()) RenderFrame();
    });
}

void RenderFrame() {
    const Drawing drawing;
    DrawEverything(drawing.Device, 0, !drawing.Device.IsSoftware());
}

void RenderCamera(Camera& camera) {
    const Drawing drawing;
    if (camera.TargetTexture)
        DrawToTexture(drawing.Device, camera);
    else
        cameraPass.Draw(drawing.Device, camera, {0, ScreenSize()});
}

Bitmap Screenshot() {
    const Drawing drawing;
    GpuTarget& target = drawing.Device.ScratchTarget(ScreenshotSlot, ScreenSize(), false);
    DrawEverything(drawing.Device, target.Framebuffer(), true);
    Bitmap picture = target.Read();
    picture.HasAlpha = false;
    // Blending can leave any alpha in the target, and the picture is to be opaque.
    for (Color32& pixel : picture.Pixels) pixel.A = 255;
    return picture;
}

void SaveScreenshot(const std::filesystem::path& file) {
    // The picture is drawn and encoded before the file is written, so a failure in either leaves
    // the file untouched.
    Files::WriteAll(file, TextOf(ImageCodec::EncodePng(Screenshot())));
}

const RenderStats& Stats() { return stats; }

Multicast<void(Camera&, Painter&)>& AfterCamera() {
    static Multicast<void(Camera&, Painter&)> event;
    return event;
}

Multicast<void(Painter&)>& Overlay() {
    static Multicast<void(Painter&)> event;
    return event;
}

Vector2 RenderScale() { return renderScale; }

void SetRenderScale(float width, float height) {
    // 0.05 becomes 0.1 and 1.5 becomes 1. NaN fails the comparison and also becomes 1.
    const auto bounded = [](float share) { return share < 1 ? std::max(share, 0.1f) : 1; };
    renderScale = {bounded(width), bounded(height)};
}

}  // namespace Tavo::inline Engine::Graphics
