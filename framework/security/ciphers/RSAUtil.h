#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes/Bytes.h"
#include "framework/security/keys/KeyAssets.h"

/// RSA with PKCS#1 v1.5 padding; signatures are over SHA-256. A key is an `<RSAKeyValue>` XML element. Signatures and
/// the text forms' cipher data are Base64. All but SignCheck throw CipherError or FormatError.
namespace Tavo::Security::RSAUtil {

std::string Sign(ByteSpan bytes, std::string_view privateKey = RSAKey::DefaultPrivateKey());
std::string Sign(std::string_view text, std::string_view privateKey = RSAKey::DefaultPrivateKey());

/// Any error, such as a bad key or bad Base64, gives false.
bool SignCheck(ByteSpan bytes, std::string_view sign, std::string_view publicKey = RSAKey::DefaultPublicKey());
bool SignCheck(std::string_view text, std::string_view sign, std::string_view publicKey = RSAKey::DefaultPublicKey());

/// The data must be at least 11 bytes shorter than the key's modulus.
Bytes Encrypt(ByteSpan bytes, std::string_view publicKey = RSAKey::DefaultPublicKey());
std::string Encrypt(std::string_view text, std::string_view publicKey = RSAKey::DefaultPublicKey());
Bytes Decrypt(ByteSpan bytes, std::string_view privateKey = RSAKey::DefaultPrivateKey());
std::string Decrypt(std::string_view text, std::string_view privateKey = RSAKey::DefaultPrivateKey());

struct KeyPair {
    std::string PublicKey;
    std::string PrivateKey;  ///< Holds the public part too.
};

/// A 2048-bit pair from the system's entropy.
KeyPair CreateKeyPair();

}  // namespace Tavo::Security::RSAUtil
