/*
 * Converts a level's text to a number and reports it to the publisher's SDK.
 */
#include "game/ads/analysis/AnalysicVortiq.h"

#include "engine/base/Logger.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Analysis {

void AnalysicVortiq::Notify(Game::LevelNotice notice, const std::string& level) {
    // Covers both the conversion and the SDK call, so a standard exception from either stays here.
    try {
        Game::PublisherSdk()->NotifyLevel(notice, Extension::StringExtension::AsLong(level));
    } catch (const std::exception& error) {
        Logger::Exception(error);
    }
}

}  // namespace Tavo::Analysis
