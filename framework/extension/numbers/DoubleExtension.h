#pragma once

#include "framework/extension/numbers/NumberOperations.h"

namespace Tavo::Extension::DoubleExtension {

using NumberOperations::Abs;
using NumberOperations::InRange;
using NumberOperations::IsInRange;
using NumberOperations::RoundDecimalPoints;
using NumberOperations::RoundToTwoDecimalPoints;
using NumberOperations::ToDays;
using NumberOperations::ToHours;
using NumberOperations::ToMilliseconds;
using NumberOperations::ToMinutes;
using NumberOperations::ToSeconds;

}  // namespace Tavo::Extension::DoubleExtension
