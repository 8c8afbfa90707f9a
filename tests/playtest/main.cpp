/*
 * Runs a playtest script from a file or from standard input and turns the outcome into an exit
 * code. Bad arguments give `BadUsage`, and an exception during play gives a failure.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/base/Logger.h"
#include "tests/playtest/RunScript.h"
#include "tests/playtest/Session.h"

using namespace Tavo;
using namespace Tavo::Playtest;

namespace {

constexpr int BadUsage = 2;

void Play(const Options& options) {
    std::ifstream file;
    if (options.Script != "-") {
        file.open(options.Script);
        // On Linux a directory can be opened as a stream and fails only on reading, hence the
        // separate check.
        if (!file || std::filesystem::is_directory(options.Script))
            throw IOError("Cannot read " + options.Script + ".");
    }
    Session session(options);
    RunScript(file.is_open() ? file : std::cin, session);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Options options;
    try {
        options = Options::Parse({arguments + 1, arguments + argumentCount});
    } catch (const Error& error) {
        std::cerr << "furrow-playtest: " << error.what() << '\n' << Options::Usage << '\n';
        return BadUsage;
    }

    try {
        Play(options);
    } catch (const std::exception& error) {
        std::cerr << "furrow-playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // A script that ran to its end still fails if anything logged an error.
    if (Logger::ErrorCount() == 0) return EXIT_SUCCESS;
    std::cerr << "furrow-playtest: errors logged: " << Logger::ErrorCount() << '\n';
    return EXIT_FAILURE;
}
