/*
 * Turns the five level events into notices for the publisher's SDK, all through one function. The
 * other analytics calls keep the empty bodies of the base class.
 */
#pragma once

#include "game/ads/analysis/AnalysisBase.h"
#include "game/ads/services/IPublisherSdk.h"

namespace Tavo::Analysis {

/// Tells the publisher's SDK of levels, by number. Errors are logged.
class AnalysicVortiq : public AnalysisBase {
public:
    void LevelStart(const std::string& level) override { Notify(Game::LevelNotice::Started, level); }
    void LevelCompleted(const std::string& level) override { Notify(Game::LevelNotice::Completed, level); }
    void LevelFailed(const std::string& level) override { Notify(Game::LevelNotice::Failed, level); }
    void LevelSkipped(const std::string& level) override { Notify(Game::LevelNotice::Skipped, level); }
    void LevelRevived(const std::string& level) override { Notify(Game::LevelNotice::Revived, level); }

private:
    // Needs no channel state, hence static. The level comes as text and leaves as a number, so
    // "12" is reported as 12.
    static void Notify(Game::LevelNotice notice, const std::string& level);
};

}  // namespace Tavo::Analysis
