#pragma once

#include <string>

#include "engine/base/text/Format.h"
#include "engine/ui/text/Text.h"
#include "framework/binding/components/ComponentBinder.h"

namespace Tavo::DataBinding {

/// Shows a number in a label through a composite format such as "{0:F2}", in the invariant culture. It reads back the
/// last number that it was given, not the label.
template <class TLabel>
class RuntimeFormatValueBinderOf : public DataBinderOf<TLabel, float> {
public:
    static constexpr bool IsPolled = true;

    std::string Text = "{0:F2}";

    bool NeedUpdate() const override { return true; }
    float Value() override { return _value; }
    void SetValue(float value) override {
        _value = value;
        if (TLabel* label = this->Target.Get()) label->SetContent(Format(Culture::Invariant(), Text, value));
    }

private:
    float _value = 0;
};

/// The component of a format binder. It passes on no update type, so its binder is polled in the frame step.
template <class TLabel, class TRuntime>
class FormatValueBinderOf : public ComponentBinder<TLabel, float, TRuntime> {
public:
    std::string Text = "{0:F2}";

    Shared<TRuntime> CreateDataBinder() override {
        auto binder = MakeShared<TRuntime>();
        binder->Target = this->Target;
        binder->Container = this->Container;
        binder->Direction = this->Direction;
        binder->Key = this->Key;
        binder->Text = Text;
        return binder;
    }

    void OnAuthoringReset() override {
        ComponentBinder<TLabel, float, TRuntime>::OnAuthoringReset();
        Text = "{0:F2}";
    }

    static void Describe(TypeBuilder<FormatValueBinderOf>& type) {
        type.template Base<ComponentBinder<TLabel, float, TRuntime>>().Field("Text", &FormatValueBinderOf::Text);
    }
};

class RuntimeTextFormatValueBinder : public RuntimeFormatValueBinderOf<Engine::Text> {};
class TextFormatValueBinder : public FormatValueBinderOf<Engine::Text, RuntimeTextFormatValueBinder> {};

}  // namespace Tavo::DataBinding
