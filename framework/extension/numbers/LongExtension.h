#pragma once

#include "framework/extension/numbers/NumberOperations.h"

namespace Tavo::Extension::LongExtension {

using NumberOperations::Abs;
using NumberOperations::InRange;
using NumberOperations::IsEven;
using NumberOperations::IsInRange;
using NumberOperations::IsOdd;
using NumberOperations::Times;
using NumberOperations::ToPrime;

}  // namespace Tavo::Extension::LongExtension
