#pragma once

#include "framework/extension/numbers/NumberOperations.h"

namespace Tavo::Extension::DecimalExtension {

using NumberOperations::Abs;
using NumberOperations::RoundDecimalPoints;
using NumberOperations::RoundToTwoDecimalPoints;

}  // namespace Tavo::Extension::DecimalExtension
