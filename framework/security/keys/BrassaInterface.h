#pragma once

#include <string>

#include "engine/base/object/Delegate.h"
#include "engine/base/object/Shared.h"

namespace Tavo::Security::BrassaInterface {

/// Finds a key asset by its resource name, or gives null. Replace it at start-up to keep keys somewhere else.
extern Delegate<Shared<Object>(const std::string& keyName)> Load;

}  // namespace Tavo::Security::BrassaInterface
