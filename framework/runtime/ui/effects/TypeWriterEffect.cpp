#include "framework/runtime/ui/effects/TypeWriterEffect.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/base/text/Utf16.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::UI {
namespace {

constexpr float Negligible = 1e-6f;

}  // namespace

TypeWriterEffect::TypeWriterEffect() {
    OnFinished += [] {};
}

void TypeWriterEffect::OnEnabled() {
    _reset = _active = true;
    _timer = static_cast<float>(Time::RealtimeSinceStartup());
    _nextChar = 0;
}

void TypeWriterEffect::ResetToBeginning() {
    Finish();
    _reset = _active = true;
    _currentOffset = 0;
    _nextChar = 0;
    OnFrame();
}

void TypeWriterEffect::Finish() {
    if (!std::exchange(_active, false)) return;
    if (!_reset) {
        _currentOffset = _fullText.size();
        _mFade.Clear();
        _label->SetContent(_fullText);
    }
    AnnounceFinished();
}

void TypeWriterEffect::OnFrame() {
    if (!_active) return;
    const float seconds = IsTimeScale ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    _timer += seconds;
    if (std::exchange(_reset, false)) {
        _currentOffset = 0;
        _label = GetComponent<Text>();
        _fullText = _label->Content();
        _mFade.Clear();
    }

    while (_currentOffset < _fullText.size() && _timer >= _nextChar) RevealNext();

    if (!_mFade.IsEmpty()) {
        for (FadeEntry& entry : _mFade) entry.Alpha += FadeInTime > Negligible ? seconds / FadeInTime : 1;
        _mFade.RemoveAll([](const FadeEntry& entry) { return entry.Alpha >= 1; });
        ShowRevealed();
    } else if (_currentOffset == _fullText.size()) {
        AnnounceFinished();
        _active = false;
    }
}

void TypeWriterEffect::RevealNext() {
    const std::size_t index = _currentOffset;
    const char32_t character = NextCodePoint(_fullText, _currentOffset);
    const bool endsWord =
        _currentOffset == _fullText.size() || static_cast<unsigned char>(_fullText[_currentOffset]) <= ' ';

    CharsPerSecond = std::max(1, CharsPerSecond);
    float delay = 1.0f / static_cast<float>(CharsPerSecond);
    if (character == '\n')
        delay += DelayOnNewLine;
    else if (endsWord && (character == '.' || character == '!' || character == '?'))
        delay += DelayOnPeriod;
    _nextChar = (std::abs(_nextChar) < Negligible ? _timer : _nextChar) + delay;

    if (FadeInTime > Negligible)
        _mFade.Add({index, _fullText.substr(index, _currentOffset - index), 0});
    else
        ShowRevealed();
}

void TypeWriterEffect::ShowRevealed() {
    std::string shown = _fullText.substr(0, _mFade.IsEmpty() ? _currentOffset : _mFade.Front().Index);
    for (const FadeEntry& entry : _mFade) shown += EncodeAlpha(entry.Text, entry.Alpha);
    if (KeepFullDimensions) shown.append("[00]").append(_fullText, _currentOffset);
    _label->SetContent(std::move(shown));
}

void TypeWriterEffect::AnnounceFinished() {
    Instance = this;
    OnFinished();
    Instance = nullptr;
}

std::string TypeWriterEffect::EncodeAlpha(std::string_view text, float alpha) const {
    const Color color = GetComponent<Text>()->Color();
    const auto digits = [](float channel) { return DecimalToHex8(RoundTo(channel * 255)); };
    return fmt::format("<color=#{}{}{}{}>{}</color>", digits(color.R), digits(color.G), digits(color.B),
                       digits(Mathf::Clamp01(alpha)), text);
}

std::string TypeWriterEffect::DecimalToHex8(int number) { return fmt::format("{:02X}", number & 0xFF); }

void TypeWriterEffect::Describe(TypeBuilder<TypeWriterEffect>& type) {
    type.Base<Script>()
        .Field("CharsPerSecond", &TypeWriterEffect::CharsPerSecond)
        .Field("FadeInTime", &TypeWriterEffect::FadeInTime)
        .Field("DelayOnPeriod", &TypeWriterEffect::DelayOnPeriod)
        .Field("DelayOnNewLine", &TypeWriterEffect::DelayOnNewLine)
        .Field("KeepFullDimensions", &TypeWriterEffect::KeepFullDimensions)
        .Field("IsTimeScale", &TypeWriterEffect::IsTimeScale);
}

}  // namespace Tavo::UI
