/*
 * Forwards event identifiers to the analytics SDK and, while IsDebug is set, logs them with their
 * arguments.
 */
#include "game/ads/analysis/AnalysisDesign.h"

#include "game/ads/analysis/AnalysisDebug.h"
#include "game/ads/services/IAnalyticsSdk.h"

namespace Tavo::Analysis {

void AnalysisDesign::MissionStart(const std::string& mission, MissionType) {
    // Naming List<Value> selects the list form of Event over the dictionary form.
    Event("MissionStart", List<Value>{"LevelName", mission});
}

void AnalysisDesign::MissionCompleted(const std::string& mission) {
    Event("MissionCompleted", List<Value>{"LevelName", mission});
}

void AnalysisDesign::Event(const std::string& eventID, const Dictionary<std::string, Value>& args) {
    if (AnalysisDebug::IsDebug) {
        std::string line = "Event :" + eventID;
        // A null value is logged as empty text. Event "Win" with Score 5 gives "Event :Win + Score
        // : 5".
        for (const auto& [key, value] : args) line += " + " + key + " : " + (value.IsNull() ? "" : value.ToString());
        AnalysisDebug::Log(line);
    }
    Game::AnalyticsSdk()->NewDesignEvent(eventID);
}

}  // namespace Tavo::Analysis
