#pragma once

#include <string>

#include "engine/base/random/RandomSource.h"

namespace Tavo::Security::BrassaUtil {

/// The security code's one generator, seeded from the local clock at first use. What it makes keeps a casual eye and a
/// memory scanner off; it is no match for an attacker.
RandomSource& Rand();

/// Lower-case digits.
std::string RandHexString(int length);

}  // namespace Tavo::Security::BrassaUtil
