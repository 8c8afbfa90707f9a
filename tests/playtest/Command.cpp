/*
 * Splits the rest of a script line into words and turns them into checked numbers, durations and
 * pixel positions.
 */
#include "tests/playtest/Command.h"

#include <cmath>

#include "engine/base/text/NumberText.h"
#include "engine/base/text/Strings.h"
#include "engine/platform/window/Screen.h"

namespace Tavo::Playtest {

// The words are cut from _text, which must therefore be declared first. Tabs become blanks for the
// split but stay in Text.
Words::Words(std::string_view text)
    : _text(Strings::Trim(text)),
      _words(Strings::Split(Strings::Replace(_text, "\t", " "), ' ', Strings::EmptyParts::Remove)) {}

double Words::Number(int index) const {
    const std::optional<double> number = TryParseNumber<double>(_words[index]);
    // Infinity and NaN may parse, so they are refused separately.
    if (!number || !std::isfinite(*number)) throw ArgumentError("\"" + _words[index] + "\" is no number.");
    return *number;
}

double Words::Seconds(int index) const {
    if (Number(index) < 0) throw ArgumentError("A duration cannot be negative.");
    return Number(index);
}

Vector2 Words::ScreenPoint(int index) const {
    const auto share = [this](int at) {
        if (Number(at) < 0 || Number(at) > 1) throw ArgumentError("Screen positions run from 0 to 1.");
        return static_cast<float>(Number(at));
    };
    // Flips Y, since pixels count from the bottom: on a 540x960 screen "0.5 0.25" becomes 270,
    // 720.
    return {share(index) * Screen::Size().X, (1 - share(index + 1)) * Screen::Size().Y};
}

}  // namespace Tavo::Playtest
