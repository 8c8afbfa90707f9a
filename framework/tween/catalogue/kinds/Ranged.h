#pragma once

#include "framework/tween/catalogue/kinds/Access.h"

namespace Tavo::Velora {

/// Has editing tools keep the ends between these bounds. Sampling does not.
template <class TBase, typename TBase::ValueType Least, typename TBase::ValueType Most>
struct Ranged : UnitRange<TBase> {
    typename TBase::ValueType MinValue() const override { return Least; }
    typename TBase::ValueType MaxValue() const override { return Most; }
};

/// Has editing tools keep the ends from 0 up.
template <class TBase>
struct NonNegative : TBase {
    bool RequireClampMin() const override { return true; }
};

}  // namespace Tavo::Velora
