#pragma once

#include <string>

#include "engine/base/Logger.h"

/// Titled log lines, all at the information level.
namespace Tavo::Analysis::AnalysisDebug {

/// Without it, warnings and errors are left out.
inline bool IsDebug = true;

inline void Log(const std::string& msg) { Logger::Info("<color=green>[Analysis]</color>\t" + msg); }

inline void Warning(const std::string& msg) {
    if (IsDebug) Logger::Info("<color=yellow>[Analysis]</color>\t" + msg);
}

inline void Error(const std::string& msg) {
    if (IsDebug) Logger::Info("<color=red>[Analysis]</color>\t" + msg);
}

}  // namespace Tavo::Analysis::AnalysisDebug
