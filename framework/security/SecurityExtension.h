/*
 * Gives each cipher a short name that takes text alone and uses the default key. The namespace is
 * inline, so code in Tavo::Security calls these without naming it.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/security/ciphers/AESUtil.h"
#include "framework/security/ciphers/DESUtil.h"
#include "framework/security/ciphers/RC4Util.h"
#include "framework/security/ciphers/RSAUtil.h"

/// Each cipher on text, with its default key asset.
namespace Tavo::Security::inline SecurityExtension {

inline std::string EncryptAES(std::string_view text) { return AESUtil::Encrypt(text); }
inline std::string DecryptAES(std::string_view text) { return AESUtil::Decrypt(text); }
inline std::string EncryptDES(std::string_view text) { return DESUtil::Encrypt(text); }
inline std::string DecryptDES(std::string_view text) { return DESUtil::Decrypt(text); }
inline std::string EncryptRC4(std::string_view text) { return RC4Util::Encrypt(text); }
// Runs the same pass as EncryptRC4, which undoes itself.
inline std::string DecryptRC4(std::string_view text) { return RC4Util::Decrypt(text); }
// Padding takes at least 11 bytes, so a 2048-bit key accepts at most 256 - 11 = 245 bytes of text.
inline std::string EncryptRSA(std::string_view text) { return RSAUtil::Encrypt(text); }
inline std::string DecryptRSA(std::string_view text) { return RSAUtil::Decrypt(text); }

}  // namespace Tavo::Security::inline SecurityExtension
