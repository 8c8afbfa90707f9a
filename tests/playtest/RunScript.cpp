/*
 * Plays a script against a Session, one line at a time. RunLine takes the first word as the
 * command's name, looks it up in the table of commands and checks the remaining words against its
 * parameter text before running it. Whatever a line throws reaches the caller as one Error, and
 * the lines after it are not run.
 */
#include "tests/playtest/RunScript.h"

#include <algorithm>
#include <istream>

#include <fmt/format.h>

#include "engine/base/text/Strings.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/Session.h"

namespace Tavo::Playtest {

namespace {

void RunLine(std::string_view line, Session& session) {
    // Without a blank the search gives npos, so the whole line is the name and no words are left
    // over.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const auto command = std::ranges::find(Commands(), name, &Command::Name);
    if (command == Commands().end()) throw ArgumentError("There is no such command.");

    const Words words(line.substr(name.size()));
    const bool takesText = command->Parameters == "NAME" || command->Parameters == "FILE";
    // Parameters that end in "..." may be given again, all of them each time.
    const std::string_view repeated = " ...";
    const bool repeats = command->Parameters.ends_with(repeated);
    const int count = Words(repeats ? command->Parameters.substr(0, command->Parameters.size() - repeated.size())
                                    : command->Parameters)
                          .Count();
    // With parameters "X Y ..." the count is 2, so 2 or 4 words fit and 3 do not. The lower bound
    // is needed because 0 % 2 is also 0.
    const bool fits = takesText ? words.Count() > 0
                      : repeats ? words.Count() >= count && words.Count() % count == 0
                                : words.Count() == count;
    if (!fits) throw ArgumentError(fmt::format("Expected: {} {}", name, command->Parameters));

    // Launched only after the words were checked, so a malformed line does not start the game.
    if (command->NeedsGame) session.Launch();
    command->Run(session, words);
}

}  // namespace

void RunScript(std::istream& script, Session& session) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        const std::string_view line = Strings::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(line, session);
        } catch (const std::exception& error) {
            throw Error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
    session.Launch();
}

}  // namespace Tavo::Playtest
