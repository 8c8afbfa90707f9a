#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/object/Delegate.h"

namespace Tavo::inline Engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Lines go to standard error, with colour markup shown on a terminal and stripped when piped.
/// Any thread may write to it.
namespace Logger {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

/// Logs a caught error, after where it happened if that is given.
void Exception(const std::exception& error, std::string_view where = {});

/// Hears every message, markup included, on the thread that wrote it. One listener runs at a time.
using Listener = Delegate<void(LogLevel, const std::string&)>;
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);

/// How many errors have been logged in this run.
int ErrorCount();

/// The message as it is printed: `<color>` and `<b>` tags become terminal codes, or are dropped.
std::string RenderMarkup(std::string_view message, bool forTerminal);

}  // namespace Logger
}  // namespace Tavo::inline Engine
