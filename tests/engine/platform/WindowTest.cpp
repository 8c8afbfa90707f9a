/*
 * Opens windows and offscreen contexts through Window's static calls, which share one state per
 * process, so tests that get a window or context end with Close. Each test that depends on the
 * environment sets it up first.
 */
#include "engine/platform/window/Window.h"

#include <csignal>

#include <gmock/gmock.h>

#include "engine/platform/window/Screen.h"

namespace Tavo {
namespace {

TEST(Window, NoDisplayIsAClearError) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_THAT(Window::Open, testing::ThrowsMessage<IOError>(testing::HasSubstr("cannot start")));
    EXPECT_FALSE(Window::HasContext());
}

TEST(Window, TheOffscreenContextOutlivesAResize) {
    Screen::SetSize(90, 160);
    Window::EnsureContext();
    Screen::SetSize(300, 400);
    Window::EnsureContext();
    EXPECT_THAT(Window::Graphics().Api, testing::StartsWith("OpenGL ES 3"));
    EXPECT_FALSE(Window::IsOpen());
    Window::Close();
}

TEST(Window, OpensInPortraitAndReportsSignalsAsQuit) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open();
    EXPECT_EQ(Screen::Width() * 16, Screen::Height() * 9);
    for (const int number : {SIGTERM, SIGINT}) {
        // The Poll before each raise proves that the previous signal's Quit was reported once and
        // cleared. Open must have installed handlers by now, or raise would end the process.
        EXPECT_FALSE(Window::Poll().Contains(WindowEvent::Quit));
        std::raise(number);
        EXPECT_TRUE(Window::Poll().Contains(WindowEvent::Quit));
    }
    Window::Close();
}

}  // namespace
}  // namespace Tavo
