#pragma once

#include "engine/scene/Script.h"

namespace Tavo::Render::Draw {

/// A script that does nothing.
class GizmosUtil : public Script {};

}  // namespace Tavo::Render::Draw
