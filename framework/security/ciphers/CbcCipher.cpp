/*
 * Runs one cipher over a whole buffer through OpenSSL's EVP calls. The lengths of key and IV are
 * checked first, because OpenSSL takes them as bare pointers and would read past a short one.
 */
#include "framework/security/ciphers/CbcCipher.h"

#include <limits>
#include <memory>

#include <openssl/evp.h>

#include "framework/security/ciphers/CipherError.h"

namespace Tavo::Security {

Bytes RunCbcCipher(const char* name, CipherDirection direction, CipherPadding padding, ByteSpan data,
                   std::string_view key, std::string_view iv) {
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(name);
    // AESUtil builds the name from the key's length, so an unknown name is also reported as a
    // wrong key.
    if (!cipher || std::ssize(key) != EVP_CIPHER_get_key_length(cipher))
        throw CipherError("The key has the wrong length.");
    if (std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) throw CipherError("The IV has the wrong length.");
    // OpenSSL counts in int, and the output may need a block more than the data.
    if (data.size() > std::numeric_limits<int>::max() - EVP_MAX_BLOCK_LENGTH)
        throw CipherError("The data is too long.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const bool encrypts = direction == CipherDirection::Encrypt;
    // Leaves room for padding: under Pkcs7 with 8-byte blocks, 16 bytes become 24.
    Bytes output(data.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex2(context.get(), cipher, BytesOf(key).data(), BytesOf(iv).data(), encrypts, nullptr) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), padding == CipherPadding::Pkcs7) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail))
        throw CipherError(encrypts ? "The data cannot be enciphered." : "The data does not decipher.");
    // Update wrote `body` bytes and Final `tail` more; the spare room is cut off.
    output.resize(body + tail);
    return output;
}

}  // namespace Tavo::Security
