#pragma once

#include <string>

#include "engine/base/object/Multicast.h"
#include "engine/scene/Script.h"
#include "engine/ui/text/Text.h"

namespace Tavo::UI {

/// Reveals, character by character, what the Text on its object says in the first frame after it is enabled.
class TypeWriterEffect : public Script {
public:
    /// The one whose `OnFinished` is running.
    static inline Ref<TypeWriterEffect> Instance;

    TypeWriterEffect();

    int CharsPerSecond = 20;
    float FadeInTime = 0;     ///< Seconds for each character.
    float DelayOnPeriod = 0;  ///< After ".", "!" or "?" at the end of a word.
    float DelayOnNewLine = 0;
    bool KeepFullDimensions = false;  ///< Keeps the rest in the text, after a "[00]".
    bool IsTimeScale = true;
    Multicast<void()> OnFinished;

    bool IsActive() const { return _active; }
    /// Finishes, and starts over at once.
    void ResetToBeginning();
    /// Shows all of the text and calls `OnFinished`, unless it has finished already.
    void Finish();

    /// The text in a colour tag: the label's colour, with that alpha.
    std::string EncodeAlpha(std::string_view text, float alpha) const;
    /// The low byte as two digits.
    static std::string DecimalToHex8(int number);

    void OnEnabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<TypeWriterEffect>& type);

private:
    struct FadeEntry {
        std::size_t Index;
        std::string Text;
        float Alpha;
    };

    void RevealNext();
    void ShowRevealed();
    void AnnounceFinished();

    Ref<Text> _label;
    std::string _fullText;
    std::size_t _currentOffset = 0;  ///< In bytes, as is a FadeEntry's index.
    float _nextChar = 0;             ///< When the next character is due by `_timer`; 0 for at once.
    bool _reset = false;
    bool _active = false;
    float _timer = 0;
    List<FadeEntry> _mFade;
};

}  // namespace Tavo::UI
