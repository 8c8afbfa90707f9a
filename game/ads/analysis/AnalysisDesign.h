#pragma once

#include "game/ads/analysis/AnalysisBase.h"

namespace Tavo::Analysis {

/// Passes events to the analytics SDK as design events, by their identifier alone.
class AnalysisDesign : public AnalysisBase {
public:
    using AnalysisBase::Event;

    // These two use the list form of `Event`, so they send nothing.
    void MissionStart(const std::string& mission, MissionType type) override;
    void MissionCompleted(const std::string& mission) override;
    void Event(const std::string& eventID, const Dictionary<std::string, Value>& args) override;
};

}  // namespace Tavo::Analysis
