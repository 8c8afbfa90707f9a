#pragma once

#include "framework/extension/reflection/TExtension.h"

namespace Tavo::Util::ObjectUtil {

using Extension::TExtension::DeepCopy;

}  // namespace Tavo::Util::ObjectUtil
