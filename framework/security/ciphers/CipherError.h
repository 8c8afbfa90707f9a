#pragma once

#include "engine/base/Error.h"

namespace Tavo::Security {

/// Key material of the wrong form, or data that does not encipher or decipher. The message never shows either.
struct CipherError : Error {
    using Error::Error;
};

}  // namespace Tavo::Security
