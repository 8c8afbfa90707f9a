/*
 * Turns a gradient around in place, treating colour and alpha keys alike.
 */
#pragma once

#include "engine/base/maths/Gradient.h"

namespace Tavo::Extension::inline GradientExtension {

/// Mirrors it in time.
inline void Reverse(Gradient& gradient) {
    const auto mirror = [](auto& keys) {
        // Times 0.2 and 0.7 become 0.8 and 0.3, so reversing keeps them ascending.
        std::ranges::reverse(keys);
        for (auto& key : keys) key.Time = 1 - key.Time;
    };
    mirror(gradient.ColorKeys);
    mirror(gradient.AlphaKeys);
}

}  // namespace Tavo::Extension::inline GradientExtension
