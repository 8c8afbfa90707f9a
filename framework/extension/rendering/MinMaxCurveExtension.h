#pragma once

#include "engine/render/particles/MinMaxCurve.h"

/// A curve counts by its keys, without its multiplier. An unknown mode gives -1.
namespace Tavo::Extension::inline MinMaxCurveExtension {

float GetMaxValue(const MinMaxCurve& curve);
float GetMinValue(const MinMaxCurve& curve);

}  // namespace Tavo::Extension::inline MinMaxCurveExtension
