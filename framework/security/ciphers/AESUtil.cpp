/*
 * Enciphers text or bytes with AES and carries the result as Base64. The text form of Encrypt does
 * the work and the byte form wraps it, while both forms of Decrypt go through DecryptInternal. The
 * short overloads add the default key and IV.
 */
#include "framework/security/ciphers/AESUtil.h"

#include <fmt/format.h>

#include "engine/base/text/Base64.h"
#include "framework/security/ciphers/CbcCipher.h"
#include "framework/security/keys/KeyAssets.h"

namespace Tavo::Security::AESUtil {
namespace {

constexpr std::size_t BlockSize = 16;

Bytes Run(CipherDirection direction, ByteSpan data, std::string_view key, std::string_view iv) {
    // The key's length picks the variant: 16 bytes give AES-128-CBC. A length AES does not have
    // makes a name OpenSSL does not know, which RunCbcCipher reports as a wrong key length.
    return RunCbcCipher(fmt::format("AES-{}-CBC", key.size() * 8).c_str(), direction, CipherPadding::None, data, key,
                        iv);
}

}  // namespace

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    Bytes padded = BytesOf(data);
    // Rounds up to whole blocks, as the cipher runs unpadded and fails on a partial one: 17 bytes
    // become 32, 16 stay 16 and 0 stay 0.
    padded.resize((padded.size() + BlockSize - 1) / BlockSize * BlockSize);
    return Base64::Encode(Run(CipherDirection::Encrypt, padded, key, iv));
}

Bytes DecryptInternal(std::string_view data, std::string_view key, std::string_view iv) {
    Bytes plain = Run(CipherDirection::Decrypt, Base64::Decode(data), key, iv);
    while (!plain.empty() && plain.back() == 0) plain.pop_back();
    return plain;
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return TextOf(DecryptInternal(data, key, iv));
}
Bytes Encrypt(ByteSpan data, std::string_view key, std::string_view iv) {
    return BytesOf(Encrypt(TextOf(data), key, iv));
}
Bytes Decrypt(ByteSpan data, std::string_view key, std::string_view iv) {
    return DecryptInternal(TextOf(data), key, iv);
}

std::string Encrypt(std::string_view data) { return Encrypt(data, AESKey::DefaultKey(), AESKey::DefaultIV()); }
std::string Decrypt(std::string_view data) { return Decrypt(data, AESKey::DefaultKey(), AESKey::DefaultIV()); }
Bytes Encrypt(ByteSpan data) { return Encrypt(data, AESKey::DefaultKey(), AESKey::DefaultIV()); }
Bytes Decrypt(ByteSpan data) { return Decrypt(data, AESKey::DefaultKey(), AESKey::DefaultIV()); }

}  // namespace Tavo::Security::AESUtil
