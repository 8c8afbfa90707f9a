#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Media::Audio {

/// Music, ambience, sound effects, jingles and speech, all under `Master`. A group's mixer parameter is its name
/// followed by "Volume".
enum class AudioGroupType { Master = 0, BGM = 1, BGS = 2, SE = 3, ME = 4, Voice = 5 };
TAVO_ENUM(AudioGroupType, Master, BGM, BGS, SE, ME, Voice)

}  // namespace Tavo::Media::Audio
