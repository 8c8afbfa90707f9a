#include "game/ads/sdk/SDKDebug.h"

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "game/ads/sdk/SDKSettings.h"

namespace Tavo::SDK::SDKDebug {

namespace {

void Write(std::string_view color, std::string_view title, std::string_view msg) {
    if (ShowLog()) Logger::Info(fmt::format("<color={}>[{}]</color>\t{}", color, title, msg));
}

}  // namespace

bool ShowLog() { return SDKSetting::Ins()->DebugLog; }

void Log(std::string_view title, std::string_view msg) { Write("green", title, msg); }
void Warning(std::string_view title, std::string_view msg) { Write("yellow", title, msg); }
void Error(std::string_view title, std::string_view msg) { Write("red", title, msg); }

}  // namespace Tavo::SDK::SDKDebug
