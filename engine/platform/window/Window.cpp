#include "engine/platform/window/Window.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/input/Input.h"
#include "engine/platform/input/backend/KeyTable.h"
#include "engine/platform/system/Product.h"
#include "engine/platform/window/Screen.h"

namespace Tavo::inline Engine::Window {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FallbackFrameRate = 60;
constexpr int MinimisedSleepMilliseconds = 100;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isOffscreen = false;
bool hasFocus = true;  // Without a window manager no focus event ever comes.
bool isMinimised = false;
bool isPaused = false;
int targetFrameRate = 0;
Clock::time_point nextFrame;
std::atomic<bool> isQuitSignalled = false;

[[noreturn]] void Fail(std::string_view what) {
    const IOError error(fmt::format("{} cannot start: {} ({}).", Product::Name, what, SDL_GetError()));
    Close();
    throw error;
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The renderer calls the system's GLES library directly, and that goes with EGL.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Replaces the window, if there is one. The context, and all that was loaded into it, stays.
void CreateSurface(int width, int height, Uint32 flags) {
    SDL_Window* const old = window;
    window = SDL_CreateWindow(Product::Name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | flags);
    if (old) SDL_DestroyWindow(old);  // Only now: SDL unloads the graphics library with its last window.
    if (window && !context) context = SDL_GL_CreateContext(window);
    if (!window || !context || SDL_GL_MakeCurrent(window, context) != 0) Fail("OpenGL ES 3.0 is not available");
}

void UpdateScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width > 0 && height > 0) Screen::SetSize(width, height);
}

void QueuePointerAt(int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width <= 0 || height <= 0) return;
    Input::QueuePointerMove({(x + 0.5f) / width * Screen::Width(), (1 - (y + 0.5f) / height) * Screen::Height()});
}

KeyCode KeyOfMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
        default: return KeyCode::None;
    }
}

void QueueInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: QueuePointerAt(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            QueuePointerAt(event.button.x, event.button.y);
            Input::QueueKey(KeyOfMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: Input::QueueScroll({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Input::QueueKey(KeyCodeOfNative(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        default: break;
    }
}

void TrackState(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus = false;
            Input::QueueReleaseAll();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
        default: break;
    }
}

/// Vsync alone cannot be trusted: software and virtual displays accept it and do not wait.
void WaitForNextFrame() {
    const int displayRate = CurrentDisplay().RefreshRate;
    // Just above the display's rate, so that where vsync works it is what sets the pace.
    const int ceiling = (displayRate > 0 ? displayRate : FallbackFrameRate) + 1;
    const int rate = targetFrameRate > 0 ? std::min(targetFrameRate, ceiling) : ceiling;
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

long long ReadGraphicsCardNumber(std::string_view name) {
    std::string text;
    std::ifstream(fmt::format("/sys/class/drm/card0/device/{}", name)) >> text;
    return std::strtoll(text.c_str(), nullptr, 0);
}

}  // namespace

void Open() {
    Close();
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Where Wayland cannot be, its library is not asked, since it would complain on standard error.
    const bool skipWayland = !isDriverChosen && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY");
    if (skipWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    StartVideo();
    if (skipWayland) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // With no display SDL falls back on drivers that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !isDriverChosen) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("there is no display");
    }
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = std::max(1, std::min(desktop.h * 9 / 10 / 16, desktop.w / 9));
    CreateSurface(unit * 9, unit * 16, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    UpdateScreenSize();
    for (const int number : {SIGTERM, SIGINT}) std::signal(number, [](int) { isQuitSignalled = true; });
}

void EnsureContext() {
    if (IsOpen()) return;
    int width = 0, height = 0;
    if (window) {
        SDL_GetWindowSize(window, &width, &height);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        StartVideo();
        isOffscreen = true;
    }
    if (width != Screen::Width() || height != Screen::Height()) CreateSurface(Screen::Width(), Screen::Height(), 0);
}

bool HasContext() { return context != nullptr; }
bool IsOpen() { return window && !isOffscreen; }

void Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context = window = nullptr;
    isOffscreen = isMinimised = isPaused = false;
    hasFocus = true;
}

List<WindowEvent> Poll() {
    List<WindowEvent> events;
    for (SDL_Event event; IsOpen() && SDL_PollEvent(&event);) {
        QueueInput(event);
        if (event.type == SDL_QUIT) events.Add(WindowEvent::Quit);
        if (event.type == SDL_WINDOWEVENT) TrackState(event.window);
        if (const bool shouldPause = isMinimised || !hasFocus; shouldPause != isPaused) {
            isPaused = shouldPause;
            events.Add(isPaused ? WindowEvent::Paused : WindowEvent::Resumed);
        }
    }
    if (isQuitSignalled.exchange(false)) events.Add(WindowEvent::Quit);
    return events;
}

void Present() {
    if (!IsOpen()) return;
    if (isMinimised) {
        SDL_WaitEventTimeout(nullptr, MinimisedSleepMilliseconds);
        return;
    }
    SDL_GL_SwapWindow(window);
    WaitForNextFrame();
}

bool IsMinimised() { return isMinimised; }
void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

bool IsFullScreen() { return IsOpen() && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN); }

void SetFullScreen(bool fullScreen) {
    if (IsOpen()) SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SetTextInput(bool enabled) {
    if (IsOpen()) enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

DisplayMode CurrentDisplay() {
    SDL_DisplayMode mode;
    const int display = IsOpen() ? SDL_GetWindowDisplayIndex(window) : -1;
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return {Screen::Width(), Screen::Height()};
    DisplayMode result{mode.w, mode.h, mode.refresh_rate};
    SDL_GetDisplayDPI(display, &result.Dpi, nullptr, nullptr);
    return result;
}

GraphicsInfo Graphics() {
    if (!context) return {};
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    return {text(GL_RENDERER),
            text(GL_VENDOR),
            text(GL_VERSION),
            static_cast<int>(ReadGraphicsCardNumber("device")),
            static_cast<int>(ReadGraphicsCardNumber("vendor")),
            static_cast<int>(ReadGraphicsCardNumber("mem_info_vram_total") >> 20)};
}

}  // namespace Tavo::inline Engine::Window
