#pragma once

#include "framework/extension/numbers/NumberOperations.h"

namespace Tavo::Extension::FloatExtension {

using NumberOperations::Abs;
using NumberOperations::Clamp;
using NumberOperations::Clamp01;
using NumberOperations::ClampMax;
using NumberOperations::ClampMax0;
using NumberOperations::ClampMin;
using NumberOperations::ClampMin0;
using NumberOperations::InRange;
using NumberOperations::IsInRange;
using NumberOperations::RoundDecimalPoints;
using NumberOperations::RoundToTwoDecimalPoints;
using NumberOperations::ToDays;
using NumberOperations::ToHours;
using NumberOperations::ToMilliseconds;
using NumberOperations::ToMinutes;
using NumberOperations::ToSeconds;

}  // namespace Tavo::Extension::FloatExtension
