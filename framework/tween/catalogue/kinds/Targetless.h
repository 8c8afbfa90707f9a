/*
 * Gives a tweener kind that animates no object its two missing pieces: a base that reports having
 * no target, and macros for the free functions that start it. The functions pass nullptr where the
 * forms in Factories.h pass a target, and have no shortcut in an extension, since there is no
 * object to call it on. The gradient form sets the mode and the gradient in a callback that holds
 * the gradient by reference, so the callback is valid only while the factory call lasts.
 */
#pragma once

#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

/// For a quantity that belongs to no object.
template <class TBase>
struct Targetless : TBase {
    // Agrees with the nullptr that the factories below hand over as target. TBase must declare a
    // virtual method of this signature, or the template does not compile.
    bool SupportTarget() const override { return false; }
};

}  // namespace Tavo::Velora

/// `Factory(to, duration)` and `Factory(from, to, duration)`.
#define TAVO_TARGETLESS_FACTORY(TTweener, Factory)                                                   \
    template <class T = TTweener>                                                                    \
    Ref<T> Factory(const TTweener::ValueType& to, float duration) {                                  \
        return Play<T>(nullptr, to, duration);                                                       \
    }                                                                                                \
    template <class T = TTweener>                                                                    \
    Ref<T> Factory(const TTweener::ValueType& from, const TTweener::ValueType& to, float duration) { \
        return Play<T>(nullptr, from, to, duration);                                                 \
    }

/// Adds `Factory(gradient, duration)`.
#define TAVO_TARGETLESS_COLOR_FACTORY(TTweener, Factory)                                                        \
    TAVO_TARGETLESS_FACTORY(TTweener, Factory)                                                                  \
    template <class T = TTweener>                                                                               \
    Ref<T> Factory(const Engine::Gradient& gradient, float duration) {                                          \
        return Launch<T>(nullptr, duration,                                                                     \
                         [&](T& tweener) { tweener.SetColorMode(ColorMode::Gradient).SetGradient(gradient); }); \
    }
