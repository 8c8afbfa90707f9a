#pragma once

#include <string_view>

/// Titled log lines. They differ only in colour: all are written at the information level, and only while `ShowLog`.
namespace Tavo::SDK::SDKDebug {

/// SDKSetting's `DebugLog`.
bool ShowLog();

void Log(std::string_view title, std::string_view msg);
void Warning(std::string_view title, std::string_view msg);
void Error(std::string_view title, std::string_view msg);

inline void Log(std::string_view msg) { Log("SDK", msg); }
inline void Warning(std::string_view msg) { Warning("SDK", msg); }
inline void Error(std::string_view msg) { Error("SDK", msg); }

}  // namespace Tavo::SDK::SDKDebug
