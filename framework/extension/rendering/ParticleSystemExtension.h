#pragma once

#include "engine/render/particles/ParticleSystem.h"

namespace Tavo::Extension::inline ParticleSystemExtension {

/// An estimate in seconds: the start delay plus the particles' lifetime or, for a steady stream, plus the longer of
/// that and the duration. 0 with emission off, and -1 for a loop unless one cycle is asked for by `allowLoop`.
float GetDuration(Ref<ParticleSystem> particle, bool allowLoop = false);

}  // namespace Tavo::Extension::inline ParticleSystemExtension
