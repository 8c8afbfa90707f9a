#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/base/maths/Vector2Int.h"

namespace Tavo::Playtest {

/// What the command line asks for.
struct Options {
    static constexpr const char* Usage =
        "usage: furrow-playtest [--data DIR] [--seed N] [--size WxH] [--assets DIR] [--notes FILE] SCRIPT";

    std::filesystem::path DataFolder;   ///< Empty for a temporary one.
    std::filesystem::path AssetFolder;  ///< In place of the game's own, unless it is empty.
    /// Where to add the state at each commit of the store in a frame, unless it is empty; FILE.clock then holds the
    /// time of the frame being played.
    std::filesystem::path NotesFile;
    std::uint64_t Seed = 1;
    Vector2Int Size{540, 960};
    std::string Script;  ///< "-" for standard input.

    /// From the arguments after the program's name. Throws ArgumentError for any that it does not understand.
    static Options Parse(std::span<char*> arguments);
};

}  // namespace Tavo::Playtest
