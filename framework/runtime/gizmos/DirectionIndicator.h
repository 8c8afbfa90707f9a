#pragma once

#include "engine/base/maths/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Script.h"

namespace Tavo::Render {

/// A handle and the chosen axes, for an editor to draw at its object; the game only keeps the settings.
class DirectionIndicator : public Script {
public:
    enum class Axis { X = 1, Y = 2, Z = 4 };
    friend TAVO_ENUM(Axis, X, Y, Z)

    Axis ShowAxis = static_cast<Axis>(7);  ///< Flags: all three.
    float HandleSize = 1;
    Engine::Color HandleColor = {0, 1, 0, 1};
    Engine::Color AxisXColor = {1, 0, 0, 1};
    Engine::Color AxisYColor = {0, 1, 0, 1};
    Engine::Color AxisZColor = {0, 0, 1, 1};

    float IndicatorSize() const { return HandleSize * 0.2f; }

    static void Describe(TypeBuilder<DirectionIndicator>& type);
};

}  // namespace Tavo::Render
