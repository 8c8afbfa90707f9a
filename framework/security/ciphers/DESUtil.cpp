/*
 * Enciphers bytes with DES through RunCbcCipher, and wraps the result in Base64 for the text
 * forms. The short overloads add the default key and IV.
 */
#include "framework/security/ciphers/DESUtil.h"

#include "engine/base/text/Base64.h"
#include "framework/security/ciphers/CbcCipher.h"
#include "framework/security/keys/KeyAssets.h"

namespace Tavo::Security::DESUtil {
namespace {

// Only an 8-byte key passes, since three copies must make the 24 bytes that the cipher asks for.
// The padding adds 1 to 8 bytes, so 8 bytes of data become 16 and empty data becomes 8.
Bytes Run(CipherDirection direction, ByteSpan data, std::string_view key, std::string_view iv) {
    // Triple DES under three equal keys is single DES, and needs none of OpenSSL's optional providers.
    return RunCbcCipher("DES-EDE3-CBC", direction, CipherPadding::Pkcs7, data, std::string(key).append(key).append(key),
                        iv);
}

}  // namespace

Bytes Encrypt(ByteSpan data, std::string_view key, std::string_view iv) {
    return Run(CipherDirection::Encrypt, data, key, iv);
}
Bytes Decrypt(ByteSpan data, std::string_view key, std::string_view iv) {
    return Run(CipherDirection::Decrypt, data, key, iv);
}

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    // BytesOf selects the byte overload, so this does not call itself.
    return Base64::Encode(Encrypt(BytesOf(data), key, iv));
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    // Base64 is undone first, so malformed text throws FormatError before the key is looked at.
    return TextOf(Decrypt(Base64::Decode(data), key, iv));
}

std::string Encrypt(std::string_view data) { return Encrypt(data, DESKey::DefaultKey(), DESKey::DefaultIV()); }
std::string Decrypt(std::string_view data) { return Decrypt(data, DESKey::DefaultKey(), DESKey::DefaultIV()); }
Bytes Encrypt(ByteSpan data) { return Encrypt(data, DESKey::DefaultKey(), DESKey::DefaultIV()); }
Bytes Decrypt(ByteSpan data) { return Decrypt(data, DESKey::DefaultKey(), DESKey::DefaultIV()); }

}  // namespace Tavo::Security::DESUtil
