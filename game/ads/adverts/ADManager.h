#pragma once

#include "game/ads/adverts/ADChannelBase.h"

namespace Tavo::AD::ADManager {

/// The channel in use. The shipped game starts none, so it stays null.
inline Shared<ADChannelBase> Instance;

void Init();
/// Hands the ADSetting asset to the channel, which is the editor's unless one was set.
void CreateSdkInstance();

}  // namespace Tavo::AD::ADManager
