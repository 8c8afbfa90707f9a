/*
 * Each action queues its input first and then calls RunFrames, so frames pass before the next
 * action is queued.
 */
#include "tests/support/InterfaceTest.h"

#include "engine/platform/input/Input.h"
#include "tests/support/ScreenCentre.h"

namespace Tavo::Testing {

Vector2 InterfaceTest::CentreOf(Ref<SceneNode> node) { return ScreenCentreOf(node); }

void InterfaceTest::MoveTo(Vector2 point) {
    Input::QueuePointerMove(point);
    RunFrames();
}

void InterfaceTest::Press(Vector2 point) {
    Input::QueuePointerMove(point);
    Input::QueueKey(KeyCode::MouseLeft, true);
    RunFrames();
}

void InterfaceTest::Release() {
    Input::QueueKey(KeyCode::MouseLeft, false);
    RunFrames();
}

// With zero steps Drag skips its loop, which leaves a press and a release at one point.
void InterfaceTest::Click(Vector2 point) { Drag(point, point, 0); }

void InterfaceTest::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // Four steps give 0.25, 0.5, 0.75 and 1, so the last move lands exactly on `to`.
    for (int step = 1; step <= steps; ++step) MoveTo(Vector2::Lerp(from, to, static_cast<float>(step) / steps));
    Release();
}

void InterfaceTest::TapKey(KeyCode key) {
    for (const bool isDown : {true, false}) {
        Input::QueueKey(key, isDown);
        RunFrames();
    }
}

void InterfaceTest::TypeText(std::string text) {
    Input::QueueText(std::move(text));
    RunFrames();
}

}  // namespace Tavo::Testing
