#pragma once

#include <functional>

#include "engine/base/maths/Vector2.h"
#include "engine/base/object/Ref.h"

namespace Tavo::Extension {

/// Reads and writes some of the components of one property of a T: `SetPositionXZ(transform, x, z)`.
template <class T, auto Get, auto Set>
struct AxesOf {
    /// One component as a number, or two as a vector.
    template <int... Axes>
    struct Getter {
        auto operator()(Ref<T> owner) const {
            const auto whole = std::invoke(Get, *owner);
            return std::conditional_t<sizeof...(Axes) == 1, float, Vector2>{whole[Axes]...};
        }
    };

    /// Keeps the other components, and returns the owner. A rotation is not normalised.
    template <int... Axes>
    struct Setter {
        Ref<T> operator()(Ref<T> owner, decltype(float(Axes))... values) const {
            auto whole = std::invoke(Get, *owner);
            ((whole[Axes] = values), ...);
            std::invoke(Set, *owner, whole);
            return owner;
        }
    };

    template <int Axis>
    struct Adder {
        Ref<T> operator()(Ref<T> owner, float value) const {
            return Setter<Axis>{}(owner, Getter<Axis>{}(owner) + value);
        }
    };
};

}  // namespace Tavo::Extension
