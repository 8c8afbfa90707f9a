/*
 * Starts the game, runs it until a quit is requested, and shuts it down. Window events are handled
 * at the top of each turn of the loop and decide whether it runs a frame, idles or ends. A
 * standard exception from the start or the loop is printed and becomes the exit status, and the
 * same shutdown follows either way.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/system/RealTime.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/frame/Application.h"
#include "engine/scene/frame/Frame.h"
#include "game/Startup.h"

using namespace Tavo;

namespace {

void OpenDevices() {
    Window::Open();
    AudioDevice::Open();
}

void Handle(WindowEvent event) {
    if (event == WindowEvent::Quit) return Application::RequestQuit();
    // An event that is neither Quit nor Paused ends the pause.
    const bool isPaused = event == WindowEvent::Paused;
    Application::SetPaused(isPaused);
    AudioDevice::SetPaused(isPaused);
}

/// The game stands still, as it was saved. The window may be in view all the same, and be resized.
void Idle() {
    if (!Window::IsMinimised()) Graphics::RenderFrame();
    Window::Present();
    // Holds the paused loop to at most 20 turns a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void RunMainLoop() {
    double lastFrame = RealTime::Seconds();
    while (true) {
        for (const WindowEvent event : Window::Poll()) Handle(event);
        if (Application::IsQuitRequested()) return;

        if (Application::IsPaused()) {
            Idle();
            // Moves the clock along, so that the first frame after a pause doesn't get the whole
            // pause as its time step.
            lastFrame = RealTime::Seconds();
            continue;
        }
        const double now = RealTime::Seconds();
        Frame::Run(static_cast<float>(now - lastFrame));
        lastFrame = now;
        Window::Present();
    }
}

}  // namespace

int main(int argumentCount, char**) {
    if (argumentCount > 1) {
        fmt::print(stderr, "furrow takes no arguments.\n");
        return EXIT_FAILURE;
    }

    int status = EXIT_SUCCESS;
    try {
        // The devices are opened by a callback, at the point that StartGame chooses.
        Game::StartGame({}, OpenDevices);
        RunMainLoop();
    } catch (const std::exception& error) {
        fmt::print(stderr, "furrow: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    StopEngine();
    AudioDevice::Close();
    Window::Close();
    return status;
}
