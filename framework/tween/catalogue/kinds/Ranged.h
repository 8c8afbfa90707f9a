#pragma once

#include "framework/tween/catalogue/kinds/Access.h"

namespace Tavo::Velora {

/// The lowest and highest end that editing tools allow, as in `Ranged<..., Between{0.1f, 100.0f}>`.
template <class T>
struct Between {
    T Least;
    T Most;
};
template <class T>
Between(T, T) -> Between<T>;  // clang 16 deduces no aggregate's arguments by itself.

/// Has editing tools keep the ends between these bounds. Sampling does not.
template <class TBase, Between Bounds>
struct Ranged : UnitRange<TBase> {
    typename TBase::ValueType MinValue() const override { return Bounds.Least; }
    typename TBase::ValueType MaxValue() const override { return Bounds.Most; }
};

/// Has editing tools keep the ends from 0 up.
template <class TBase>
struct NonNegative : TBase {
    bool RequireClampMin() const override { return true; }
};

}  // namespace Tavo::Velora
