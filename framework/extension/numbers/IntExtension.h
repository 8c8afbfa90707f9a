/*
 * Gathers the shared number operations offered for int and adds an index check and a
 * minutes-and-seconds format.
 */
#pragma once

#include <string>

#include "engine/base/text/NumberText.h"
#include "framework/extension/numbers/NumberOperations.h"

namespace Tavo::Extension::IntExtension {

using NumberOperations::Abs;
using NumberOperations::Clamp;
using NumberOperations::Clamp01;
using NumberOperations::ClampMax;
using NumberOperations::ClampMax0;
using NumberOperations::ClampMin;
using NumberOperations::ClampMin0;
using NumberOperations::InRange;
using NumberOperations::IsEven;
using NumberOperations::IsInRange;
using NumberOperations::IsOdd;
using NumberOperations::Times;
using NumberOperations::ToPrime;

constexpr int GetArrayIndex(int value) { return value; }
bool IsIndexInArray(int value, const Indexable auto& arrayToCheck) {
    // No index fits an empty array, and the count itself is already outside.
    return value >= 0 && value < CountOf(arrayToCheck);
}

/// 61 gives "01:01" and 3725 "62:05". Both parts of a negative count carry the sign: "-01:-15".
inline std::string ToMinuteSecondsString(int seconds) {
    // Division truncates toward zero and the remainder takes the sign of the count, so -5 splits
    // into 0 and -5 and gives "00:-05". Minutes never carry into hours.
    return FormatNumber(seconds / 60, "D2") + ":" + FormatNumber(seconds % 60, "D2");
}

}  // namespace Tavo::Extension::IntExtension
