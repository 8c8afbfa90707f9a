#pragma once

#include "engine/base/containers/List.h"

namespace Tavo::Util::DeviceUtil {

/// Device-generation codes.
extern List<int> IPhoneIDs;
extern List<int> IPadIDs;

void Vibrate();

bool IsAndroid();
bool IsApple();
bool IsEditor();
/// Always -100: there is no build for those devices.
int GetAppleDeviceGeneration();
bool IsIPhone();
bool IsIPad();

// Whether the screen's longer side over its shorter is within 0.05 of 4:3, 16:9, 5:3, 16:10 and 3:2.
bool PadResolution();
bool PhoneResolution();
bool Phone167Resolution();
bool Phone160Resolution();
bool Phone15Resolution();

inline bool IsAndroidPad() { return IsAndroid() && PadResolution(); }
inline bool IsAndroidPhone() { return IsAndroid() && PhoneResolution(); }
inline bool IsAndroidPhone167() { return IsAndroid() && Phone167Resolution(); }
inline bool IsAndroidPhone160() { return IsAndroid() && Phone160Resolution(); }

}  // namespace Tavo::Util::DeviceUtil
