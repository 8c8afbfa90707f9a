/*
 * Queues raw key and pointer events and checks what each frame makes of them. BeginFrame takes
 * events from the queue in order and may leave some for later frames; the queries then describe
 * the current frame. The state is static and so shared by the tests.
 */
#include "engine/platform/input/Input.h"

#include <gtest/gtest.h>

namespace Tavo {
namespace {

TEST(Input, APressAndAReleaseInOneFrameAreBothSeen) {
    Input::QueueKey(KeyCode::MouseLeft, true);
    Input::QueueKey(KeyCode::MouseLeft, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && Input::WasButtonPressed("Fire"));
    EXPECT_FALSE(Input::IsPointerHeld());
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased());
}

TEST(Input, ASlowFrameLosesNeitherATapNorItsPlace) {
    Input::QueuePointerMove({10, 10});
    Input::QueueKey(KeyCode::MouseLeft, true);
    Input::QueuePointerMove({50, 50});
    Input::QueueKey(KeyCode::MouseLeft, false);
    Input::QueueKey(KeyCode::MouseLeft, true);

    // Frame one takes the first move and the press, frame two the second move and the release,
    // frame three the last press. A tap thus keeps the place where it began.
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::PointerPosition() == Vector2(10, 10));
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld() && Input::PointerPosition() == Vector2(50, 50));
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
}

TEST(Input, ARepeatTypesButIsNoPress) {
    Input::QueueKey(KeyCode::Backspace, true);
    Input::BeginFrame();
    Input::QueueKey(KeyCode::Backspace, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasKeyPressed(KeyCode::Backspace));
    // The repeat still counts as a keystroke, as held keys do when typing.
    EXPECT_EQ(Input::Keystrokes().Count(), 1);

    Input::QueueReleaseAll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasKeyReleased(KeyCode::Backspace));
}

TEST(Input, NamesAreChecked) {
    EXPECT_EQ(KeyCodeOf("Escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeOf("Q"), KeyCode::Q);
    EXPECT_EQ(KeyCodeOf("f12"), KeyCode::F12);
    EXPECT_THROW(KeyCodeOf("f13"), ArgumentError);
    EXPECT_THROW(Input::IsButtonHeld("Dance"), ArgumentError);
    // A code outside the known keys reads as not held.
    EXPECT_FALSE(Input::IsKeyHeld(static_cast<KeyCode>(9999)));
}

}  // namespace
}  // namespace Tavo
