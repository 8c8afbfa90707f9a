/*
 * Builds a flat list in which names and values alternate.
 */
#include "game/ads/analysis/AnalysisBase.h"

#include "game/ads/analysis/AnalysisManager.h"

namespace Tavo::Analysis {

List<Value> AnalysisBase::Event(const std::string&, const List<Value>& args) {
    // Four pairs come first, so args of "LevelName" and "7" give 8 + 2 = 10 entries.
    List<Value> fields{
        "UserID",    AnalysisManager::UserID(),    "RegisterTime",    AnalysisManager::RegisterTime(),
        "EventTime", AnalysisManager::EventTime(), "RegisterVersion", AnalysisManager::RegisterVersion()};
    fields.AddRange(args);
    return fields;
}

}  // namespace Tavo::Analysis
