#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector2.h"

namespace Tavo::Playtest {

class Session;

/// What follows a command's name on its line. Reading a word as what it is not throws ArgumentError.
class Words {
public:
    explicit Words(std::string_view text);

    int Count() const { return _words.Count(); }
    /// All of them as they were written, for a name that may hold blanks.
    const std::string& Text() const { return _text; }

    double Number(int index) const;
    /// Not negative.
    double Seconds(int index) const;
    /// In pixels, from two numbers that run from 0 to 1 from the screen's top left.
    Vector2 ScreenPoint(int index) const;

private:
    std::string _text;
    List<std::string> _words;
};

/// What a line of a script can ask for. It fails by throwing.
struct Command {
    std::string_view Name;
    /// One word for each that it takes. A lone NAME or FILE takes the rest of the line.
    std::string_view Parameters;
    void (*Run)(Session& session, const Words& words);
    /// False for a command that can come before the game is launched.
    bool NeedsGame = true;
};

/// The table of them all.
std::span<const Command> Commands();

}  // namespace Tavo::Playtest
