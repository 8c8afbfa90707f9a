#pragma once

#include "game/ads/analysis/AnalysisBase.h"

namespace Tavo::Analysis::AnalysisManager {

/// The channel in use. The first call makes one that records nothing, unless another was set.
Shared<AnalysisBase> Instance();
void SetInstance(Shared<AnalysisBase> channel);
/// Initialises the channel, making it first if there is none.
void CreateSdkInstance();

/// The device's identifier.
const std::string& UserID();
/// The date in UTC+8, "yyyyMMdd", and the version at which each was first asked for on this device.
std::string RegisterTime();
std::string RegisterVersion();
/// Now in UTC+8, "yyyyMMdd-HHmmss".
std::string EventTime();
/// The user, the register time and now in UTC.
std::string AnalysisUserID();

}  // namespace Tavo::Analysis::AnalysisManager
