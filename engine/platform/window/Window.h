#pragma once

#include <string>

#include "engine/base/containers/List.h"

namespace Tavo::inline Engine {

enum class WindowEvent {
    Paused,   ///< Lost the focus or was minimised.
    Resumed,  ///< Is in view and has the focus again.
    Quit,     ///< Was closed, or the process got SIGTERM or SIGINT.
};

struct DisplayMode {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;
    float Dpi = 0;
};

struct GraphicsInfo {
    std::string Name;
    std::string Vendor;
    std::string Api;
    int DeviceId = 0;  ///< The numbers are 0 where the system does not tell them.
    int VendorId = 0;
    int MemoryMegabytes = 0;
};

/// The one window and its OpenGL ES 3.0 context, with depth and stencil. Main thread only.
namespace Window {

/// Opens a resizable 9:16 window that fits the desktop, and from then on turns SIGTERM and SIGINT into Quit.
/// Throws IOError, with one clear line, when there is no display or no OpenGL ES 3.0.
void Open();
/// Makes sure that there is something to draw on: with no window, an invisible surface of the screen's size, which
/// needs no display. Throws as Open does.
void EnsureContext();
bool HasContext();
/// Whether Open was called: there is a user to draw for.
bool IsOpen();
void Close();

/// Queues the user's input, updates Screen, and returns what happened to the window.
List<WindowEvent> Poll();
/// Shows what was drawn and waits for the next frame's turn. While minimised it only sleeps.
void Present();
bool IsMinimised();

/// Frames per second; at 0 or below, the display's rate is the only limit.
void SetTargetFrameRate(int rate);

bool IsFullScreen();
void SetFullScreen(bool fullScreen);
/// Shows or hides the keyboard, where that is on the screen. Text is typed only while this is on.
void SetTextInput(bool enabled);

/// With no window, the screen's size.
DisplayMode CurrentDisplay();
/// Empty with no context.
GraphicsInfo Graphics();

}  // namespace Window

}  // namespace Tavo::inline Engine
