#include "engine/base/Logger.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/object/Multicast.h"

namespace Tavo::inline Engine::Logger {
namespace {

struct State {
    std::recursive_mutex Lock;
    Multicast<void(LogLevel, const std::string&)> Listeners;
    bool IsNotifying = false;
    std::atomic<int> Errors = 0;
};

State& TheState() {
    static auto& state = *new State;  // Never destroyed: static destructors may still log.
    return state;
}

constexpr std::string_view DefaultColor = "\033[39m";

/// The terminal code for what follows "<color=": "#rrggbb", "#rrggbbaa" or a basic colour's name.
std::string TerminalColor(std::string_view color) {
    unsigned rgb = 0;
    if (color.size() >= 7 && color[0] == '#' && std::from_chars(&color[1], &color[1] + 6, rgb, 16).ec == std::errc())
        return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 255, rgb & 255);
    int code = 30;
    for (std::string_view name : {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"}) {
        if (color == name) return fmt::format("\033[{}m", code);
        ++code;
    }
    return std::string(DefaultColor);
}

}  // namespace

std::string RenderMarkup(std::string_view message, bool forTerminal) {
    constexpr std::string_view openColor = "<color=";
    std::string text;
    std::vector<std::string> colors;
    while (!message.empty()) {
        const auto tag = message[0] == '<' ? message.substr(0, message.find('>') + 1) : std::string_view();
        std::string code;
        if (tag.starts_with(openColor)) {
            code = colors.emplace_back(TerminalColor(tag.substr(openColor.size(), tag.size() - openColor.size() - 1)));
        } else if (tag == "</color>" && !colors.empty()) {
            colors.pop_back();
            code = colors.empty() ? DefaultColor : colors.back();
        } else if (tag == "<b>" || tag == "</b>") {
            code = tag == "<b>" ? "\033[1m" : "\033[22m";
        } else {
            text += message[0];
            message.remove_prefix(1);
            continue;
        }
        if (forTerminal) text += code;
        message.remove_prefix(tag.size());
    }
    if (forTerminal && !colors.empty()) text += DefaultColor;
    return text;
}

void Write(LogLevel level, std::string_view message) {
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    State& state = TheState();
    const std::lock_guard lock(state.Lock);
    if (level == LogLevel::Error) ++state.Errors;

    const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    const std::string line = label + RenderMarkup(message, isTerminal) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);

    // What a listener logs is printed but not announced, or it would hear itself for ever.
    if (std::exchange(state.IsNotifying, true)) return;
    try {
        state.Listeners(level, std::string(message));
    } catch (const std::exception& error) {
        Exception(error, "A log listener");
    }
    state.IsNotifying = false;
}

void Exception(const std::exception& error, std::string_view where) {
    Error(where.empty() ? ToString(error) : fmt::format("{}: {}", where, ToString(error)));
}

void AddListener(Listener listener) {
    const std::lock_guard lock(TheState().Lock);
    TheState().Listeners += std::move(listener);
}

void RemoveListener(const Listener& listener) {
    const std::lock_guard lock(TheState().Lock);
    TheState().Listeners -= listener;
}

int ErrorCount() { return TheState().Errors; }

}  // namespace Tavo::inline Engine::Logger
