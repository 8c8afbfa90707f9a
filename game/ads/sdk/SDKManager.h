#pragma once

#include "game/ads/sdk/SDKBase.h"

namespace Tavo::SDK::SDKManager {

/// The bridge in use. The first call makes the plain one, unless another was set.
Ref<SDKBase> Instance();
void SetInstance(Ref<SDKBase> bridge);

/// Puts a bridge of that class on a hidden object named "SDKManager", and initialises it. When that is done, it checks
/// for an update and logs in.
void CreateSdkInstance(const Type& bridgeClass = TypeOf<SDKBase>());
/// After a login, opens the channel's window and tells it of the player.
void LoginCallBack(bool result);

}  // namespace Tavo::SDK::SDKManager
