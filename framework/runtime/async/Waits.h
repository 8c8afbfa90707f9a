#pragma once

#include <string>

#include "engine/base/object/Delegate.h"
#include "engine/platform/input/Input.h"
#include "engine/scene/frame/Time.h"
#include "engine/scene/routines/Routine.h"

namespace Tavo::Async {

template <bool (*Test)(std::string_view)>
struct ButtonWait : CustomWait {
    std::string ButtonName;

    explicit ButtonWait(std::string buttonName) : ButtonName(std::move(buttonName)) {}
    bool KeepWaiting() override { return !Test(ButtonName); }
};

template <bool (*Test)(KeyCode)>
struct KeyWait : CustomWait {
    Engine::KeyCode KeyCode;

    explicit KeyWait(Engine::KeyCode keyCode) : KeyCode(keyCode) {}
    bool KeepWaiting() override { return !Test(KeyCode); }
};

template <bool (*Test)(KeyCode)>
struct MouseButtonWait : CustomWait {
    int Button;

    explicit MouseButtonWait(int button) : Button(button) {}
    bool KeepWaiting() override { return !Test(Input::MouseButton(Button)); }
};

using WaitForButton = ButtonWait<Input::IsButtonHeld>;
using WaitForButtonDown = ButtonWait<Input::WasButtonPressed>;
using WaitForButtonUp = ButtonWait<Input::WasButtonReleased>;
using WaitForKey = KeyWait<Input::IsKeyHeld>;
using WaitForKeyDown = KeyWait<Input::WasKeyPressed>;
using WaitForKeyUp = KeyWait<Input::WasKeyReleased>;
using WaitForMouseButton = MouseButtonWait<Input::IsKeyHeld>;
using WaitForMouseButtonDown = MouseButtonWait<Input::WasKeyPressed>;
using WaitForMouseButtonUp = MouseButtonWait<Input::WasKeyReleased>;

struct WaitForCondition : CustomWait {
    Delegate<bool()> Condition;

    explicit WaitForCondition(Delegate<bool()> condition) : Condition(std::move(condition)) {}
    bool KeepWaiting() override { return !Condition(); }
};

/// Sums one time step at each test, and goes on once the sum exceeds the wait time; that can be at the first test.
class WaitForSecondsUserTime : public CustomWait {
public:
    float WaitTime;
    Delegate<float()> DeltaTimeGetter;

    explicit WaitForSecondsUserTime(float waitTime, Delegate<float()> deltaTimeGetter = Time::DeltaTime)
        : WaitTime(waitTime), DeltaTimeGetter(std::move(deltaTimeGetter)) {}

    bool KeepWaiting() override {
        if (_timer <= WaitTime) _timer += DeltaTimeGetter();
        return _timer <= WaitTime;
    }

private:
    float _timer = 0;
};

/// A routine that does nothing but await the given wait.
template <class TWait>
Routine AsRoutine(TWait wait) {
    co_await wait;
}

/// A routine that runs the action once the wait has ended, unless the action's target is gone by then.
inline Routine RunAfter(Routine wait, Action action) {
    co_await std::move(wait);
    if (!action.IsExpired()) action();
}

}  // namespace Tavo::Async
