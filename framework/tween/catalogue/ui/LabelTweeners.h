#pragma once

// Tweeners of what a label says, for any class of label.

#include "engine/base/text/Format.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/tween/catalogue/kinds/Access.h"
#include "framework/tween/core/util/StringLerpUtil.h"

namespace Tavo::Velora {

template <class TLabel>
struct ContentTweener : BoundTweener<TLabel, &TextGraphic::Content, &TextGraphic::SetContent> {
    /// The label decides.
    bool ShowRichText() const override { return false; }
    void PrepareSample() override {
        StringKind::PrepareSample();
        this->RichText = this->Target->SupportRichText();
    }
};

/// Shows a number that runs. As the label's text is never read, the current value starts at 0.
template <class TLabel>
struct FormatNumberTweener : StoringTweener<TLabel, float> {
    using Base = StoringTweener<TLabel, float>;

    std::string Format;  ///< A composite format such as "{0:F2}", in the current culture.

    FormatNumberTweener& SetFormat(std::string_view format) {
        Format = format;
        return *this;
    }

    bool SupportSetCurrentValue() const override { return false; }
    void SetValue(const float& value) override {
        Base::SetValue(value);
        this->Target->SetContent(Engine::Format(Culture::Current(), Format, value));
    }
    void Reset() override {
        Base::Reset();
        Base::SetValue(0);
        Format = "{0:F2}";
    }

    static void Describe(TypeBuilder<FormatNumberTweener>& type) {
        type.template Base<TweenValueFloat<TLabel>>().Field("Format", &FormatNumberTweener::Format);
    }
};

/// Shows a share, from 0 to 1, of the text that the label has when the tweener is prepared.
template <class TLabel>
struct TyperTweener : StoringTweener<TLabel, float> {
    using Base = StoringTweener<TLabel, float>;

    bool RichText = true;
    std::string RecordText;

    TyperTweener& SetRichText(bool richText) {
        RichText = richText;
        return *this;
    }

    void SetValue(const float& value) override {
        Base::SetValue(Mathf::Clamp01(value));
        this->Target->SetContent(StringLerpUtil::Lerp(RecordText, this->Value(), RichText));
    }
    void PrepareSample() override {
        Base::PrepareSample();
        RecordObject();
    }
    void RecordObject() override {
        if (this->Target) RecordText = this->Target->Content();
    }
    void RestoreObject() override {
        if (this->Target) this->Target->SetContent(RecordText);
    }
    void Reset() override {
        Base::Reset();
        Base::SetValue(0);
        RichText = true;
    }

    static void Describe(TypeBuilder<TyperTweener>& type) {
        type.template Base<TweenValueFloat<TLabel>>().Field("RichText", &TyperTweener::RichText);
    }
};

}  // namespace Tavo::Velora
