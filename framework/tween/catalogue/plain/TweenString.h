/*
 * Tweens a bare string between two ends and hands each sample to a callback.
 */
#pragma once

#include "framework/tween/catalogue/plain/ValueFactory.h"

namespace Tavo::Velora {

struct TweenString : PlainTweener<std::string> {};

TAVO_VALUE_FACTORY(TweenString)

}  // namespace Tavo::Velora
