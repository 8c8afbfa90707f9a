#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes/Bytes.h"
#include "framework/security/ciphers/CipherFiles.h"

namespace Tavo::Security {

/// AES in CBC mode, padded with zeros: zero bytes at the end of the plain data do not come back. The key is 16, 24 or
/// 32 bytes of text and the IV 16. Cipher data is Base64, in the byte forms too. Throws CipherError or FormatError.
namespace AESUtil {

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
Bytes Encrypt(ByteSpan data, std::string_view key, std::string_view iv);
Bytes Decrypt(ByteSpan data, std::string_view key, std::string_view iv);

/// The plain bytes of a Base64 cipher text.
Bytes DecryptInternal(std::string_view data, std::string_view key, std::string_view iv);

// With the default AESKey.
std::string Encrypt(std::string_view data);
std::string Decrypt(std::string_view data);
Bytes Encrypt(ByteSpan data);
Bytes Decrypt(ByteSpan data);

}  // namespace AESUtil

using AESFileUtil = CipherFiles<AESUtil::Encrypt, AESUtil::Decrypt, AESUtil::Encrypt, AESUtil::Decrypt>;

}  // namespace Tavo::Security
