/*
 * Turns the command line into options in one pass. An option takes the argument after it as its
 * value, and the one argument left over is the script. Anything else throws ArgumentError.
 */
#include "tests/playtest/Options.h"

#include "engine/base/text/NumberText.h"
#include "engine/base/text/Strings.h"

namespace Tavo::Playtest {

namespace {

std::uint64_t ParseSeed(const std::string& text) {
    if (const auto seed = TryParseNumber<std::uint64_t>(text)) return *seed;
    throw ArgumentError("\"" + text + "\" is no seed.");
}

// A wrong number of parts counts as 0 pixels, so "540" fails with the same message as "0x960". A
// side may run from 1 to 8192.
Vector2Int ParseSize(const std::string& text) {
    constexpr int LongestSide = 8192;
    const List<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](int index) {
        const int pixels = sides.Count() == 2 ? TryParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > LongestSide) throw ArgumentError("\"" + text + "\" is no size such as 540x960.");
        return pixels;
    };
    return {side(0), side(1)};
}

}  // namespace

Options Options::Parse(std::span<char*> arguments) {
    Options options;
    // Has no step of its own, because reading an argument or its value moves next on.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        const auto value = [&]() -> std::string {
            if (next == arguments.end()) throw ArgumentError(argument + " needs a value.");
            return *next++;
        };
        if (argument == "--data")
            options.DataFolder = value();
        else if (argument == "--assets")
            options.AssetFolder = value();
        else if (argument == "--notes")
            options.NotesFile = value();
        else if (argument == "--seed")
            options.Seed = ParseSeed(value());
        else if (argument == "--size")
            options.Size = ParseSize(value());
        else if (argument.starts_with("--") || !options.Script.empty())
            throw ArgumentError("Unexpected argument \"" + argument + "\".");
        else
            options.Script = argument;
    }
    // Checked last, since the script may stand before or after the options.
    if (options.Script.empty()) throw ArgumentError("No script was named.");
    return options;
}

}  // namespace Tavo::Playtest
