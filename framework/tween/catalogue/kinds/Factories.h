#pragma once

// One row of these gives a tweener its factory in Velora and the same as a shortcut in its target's extension:
//
//     TAVO_TWEEN_FACTORY(TweenWidth, Width, RectTransformExtension, TweenWidth)
//
// makes `Width(target, to, duration)`, which starts from what the target has, `Width(target, from, to, duration)`,
// and both again as `RectTransformExtension::TweenWidth`. They play at once and answer the tweener.
//
// Each is a template of its tweener class T only so that a file compiles none but those that it calls.

#include "framework/tween/catalogue/kinds/Access.h"
#include "framework/tween/core/Velora.h"

namespace Tavo::Velora {

/// A parameter that takes a bool and nothing else, so that numbers and literal text pick their own overloads.
struct StrictBool {
    StrictBool(std::same_as<bool> auto value) : IsSet(value) {}
    operator bool() const { return IsSet; }

    bool IsSet;
};

}  // namespace Tavo::Velora

/// One form: the parameters after `target`, in parentheses, and the expression that it answers.
#define TAVO_TWEEN_FORM(TTweener, Factory, Extension, Shortcut, parameters, ...)             \
    template <class T = TTweener>                                                            \
    Ref<T> Factory(const TTweener::TargetHandle& target TAVO_TRAILING parameters) {          \
        return __VA_ARGS__;                                                                  \
    }                                                                                        \
    namespace Extension {                                                                    \
    template <class T = Velora::TTweener>                                                    \
    Ref<T> Shortcut(const Velora::TTweener::TargetHandle& target TAVO_TRAILING parameters) { \
        return __VA_ARGS__;                                                                  \
    }                                                                                        \
    }

/// The two forms for ends of the type TEnd, which `read`, if given, turns into values. The parameters `before` the ends
/// and `after` the duration are in parentheses; the statement that follows them applies them to `tweener`.
#define TAVO_TWEEN_FORMS(TTweener, Factory, Extension, Shortcut, TEnd, read, before, after, ...)                \
    TAVO_TWEEN_FORM(                                                                                            \
        TTweener, Factory, Extension, Shortcut,                                                                 \
        (TAVO_LEADING before const TEnd& to, float duration TAVO_TRAILING after),                               \
        Launch<T>(target, std::nullopt, read(to), duration, [&]([[maybe_unused]] T& tweener) { __VA_ARGS__; })) \
    TAVO_TWEEN_FORM(                                                                                            \
        TTweener, Factory, Extension, Shortcut,                                                                 \
        (TAVO_LEADING before const TEnd& from, const TEnd& to, float duration TAVO_TRAILING after),             \
        Launch<T>(target, read(from), read(to), duration, [&]([[maybe_unused]] T& tweener) { __VA_ARGS__; }))

#define TAVO_TWEEN_FACTORY_WITH(TTweener, Factory, Extension, Shortcut, before, after, ...) \
    TAVO_TWEEN_FORMS(TTweener, Factory, Extension, Shortcut, Velora::TTweener::ValueType, , before, after, __VA_ARGS__)

#define TAVO_TWEEN_FACTORY(TTweener, Factory, Extension, Shortcut) \
    TAVO_TWEEN_FACTORY_WITH(TTweener, Factory, Extension, Shortcut, (), ())

/// Adds a third form, which follows a gradient in place of the ends.
#define TAVO_COLOR_TWEEN_FACTORY_WITH(TTweener, Factory, Extension, Shortcut, before, ...)   \
    TAVO_TWEEN_FACTORY_WITH(TTweener, Factory, Extension, Shortcut, before, (), __VA_ARGS__) \
    TAVO_TWEEN_FORM(TTweener, Factory, Extension, Shortcut,                                  \
                    (TAVO_LEADING before const Engine::Gradient& gradient, float duration),  \
                    Launch<T>(target, duration, [&](T& tweener) {                            \
                        tweener.SetColorMode(ColorMode::Gradient).SetGradient(gradient);     \
                        __VA_ARGS__;                                                         \
                    }))

#define TAVO_COLOR_TWEEN_FACTORY(TTweener, Factory, Extension, Shortcut) \
    TAVO_COLOR_TWEEN_FACTORY_WITH(TTweener, Factory, Extension, Shortcut, ())
