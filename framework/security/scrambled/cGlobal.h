#pragma once

#include <string>

/// The keys of the scrambled values. Each is drawn once for a run, and is never stored, logged or shown.
namespace Tavo::Security::cGlobal {

/// Six digits.
int Key();
/// 16 characters: both key and IV of a cString.
const std::string& KeyStr();

}  // namespace Tavo::Security::cGlobal
