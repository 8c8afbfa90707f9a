#pragma once

#include <string_view>

#include "engine/base/bytes/Bytes.h"

namespace Tavo::Security {

enum class CipherDirection { Decrypt, Encrypt };
enum class CipherPadding { None, Pkcs7 };

/// Runs the block cipher that OpenSSL knows by `name`, such as "AES-128-CBC". Throws CipherError.
Bytes RunCbcCipher(const char* name, CipherDirection direction, CipherPadding padding, ByteSpan data,
                   std::string_view key, std::string_view iv);

}  // namespace Tavo::Security
