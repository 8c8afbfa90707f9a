#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes/Bytes.h"
#include "framework/security/ciphers/CipherFiles.h"

namespace Tavo::Security {

/// Single DES in CBC mode with PKCS#7 padding; the key and the IV are 8 bytes of text each. The text forms use Base64
/// and the byte forms raw cipher bytes. Throws CipherError or FormatError.
namespace DESUtil {

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
Bytes Encrypt(ByteSpan data, std::string_view key, std::string_view iv);
Bytes Decrypt(ByteSpan data, std::string_view key, std::string_view iv);

// With the default DESKey.
std::string Encrypt(std::string_view data);
std::string Decrypt(std::string_view data);
Bytes Encrypt(ByteSpan data);
Bytes Decrypt(ByteSpan data);

}  // namespace DESUtil

using DESFileUtil = CipherFiles<DESUtil::Encrypt, DESUtil::Decrypt, DESUtil::Encrypt, DESUtil::Decrypt>;

}  // namespace Tavo::Security
