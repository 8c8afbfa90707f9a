/*
 * Signs, checks, enciphers and deciphers with RSA keys held as XML, and makes new key pairs. Each
 * operation parses its key afresh: ReadKey builds an OpenSSL key, Begin ties it to a context
 * prepared for that operation, and Run or the verify call uses the context. KeyParts drives both
 * reading and writing, so its names fix the XML form.
 */
#include "framework/security/ciphers/RSAUtil.h"

#include <memory>
#include <vector>

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "engine/base/bytes/Digest.h"
#include "engine/base/text/Base64.h"
#include "framework/security/ciphers/CipherError.h"

namespace Tavo::Security::RSAUtil {
namespace {

// Lets unique_ptr call an OpenSSL free function without storing a pointer to it, so handles are
// released on thrown errors too.
template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};

using Key = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY_free>>;
using Context = std::unique_ptr<EVP_PKEY_CTX, Freeing<EVP_PKEY_CTX_free>>;
using Number = std::unique_ptr<BIGNUM, Freeing<BN_clear_free>>;

constexpr int KeyBits = 2048;

/// The numbers of a key, as the XML form orders them. That form pads each to a fixed share of the key's size.
constexpr struct KeyPart {
    const char* Element;
    const char* Parameter;
    bool IsPublic;
    // The written width: 2048 bits make 256 bytes, and the exponent's 24 make 3, so 65537 becomes
    // "AQAB".
    int Bits;
} KeyParts[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N, true, KeyBits},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E, true, 24},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, false, KeyBits / 2},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, false, KeyBits / 2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, false, KeyBits / 2},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, false, KeyBits / 2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, false, KeyBits / 2},
    {"D", OSSL_PKEY_PARAM_RSA_D, false, KeyBits},
};

void Require(bool succeeded, const char* message = "The RSA key is not valid.") {
    if (!succeeded) throw CipherError(message);
}

// Decodes what stands between the first `<element>` and the next '<'. The 2 counts the angle
// brackets, and searching with them keeps "P" from matching inside "<DP>".
Number ReadNumber(std::string_view xml, std::string_view element) {
    const std::size_t tag = xml.find(fmt::format("<{}>", element));
    Require(tag != std::string_view::npos);
    xml.remove_prefix(tag + element.size() + 2);
    const Bytes bytes = Base64::Decode(xml.substr(0, xml.find('<')));
    return Number(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

/// `selection` is EVP_PKEY_PUBLIC_KEY or EVP_PKEY_KEYPAIR.
Key ReadKey(std::string_view xml, int selection) {
    const std::unique_ptr<OSSL_PARAM_BLD, Freeing<OSSL_PARAM_BLD_free>> builder(OSSL_PARAM_BLD_new());
    std::vector<Number> numbers;  // The builder only points to them.
    for (const KeyPart& part : KeyParts) {
        // A public key needs just the first two parts, so a key pair's XML also serves where a
        // public key is asked for.
        if (!part.IsPublic && selection == EVP_PKEY_PUBLIC_KEY) continue;
        const BIGNUM* number = numbers.emplace_back(ReadNumber(xml, part.Element)).get();
        // The modulus is read for either selection, so this also tests the builder before it is
        // used below the loop.
        Require(builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), part.Parameter, number));
    }

    const std::unique_ptr<OSSL_PARAM, Freeing<OSSL_PARAM_free>> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    // OpenSSL may report failure as a negative number, which would count as true, hence the
    // comparisons with zero.
    Require(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
            EVP_PKEY_fromdata(context.get(), &key, selection, parameters.get()) > 0);
    // Ownership passes to the caller here.
    return Key(key);
}

std::string WriteKey(const Key& key, int selection) {
    std::string xml;
    for (const KeyPart& part : KeyParts) {
        if (!part.IsPublic && selection == EVP_PKEY_PUBLIC_KEY) continue;
        // Given a null pointer, OpenSSL allocates the number itself; `number` then owns it and
        // wipes it on release.
        BIGNUM* raw = nullptr;
        Require(EVP_PKEY_get_bn_param(key.get(), part.Parameter, &raw));
        const Number number(raw);
        Bytes bytes(part.Bits / 8);
        // Fills with zeros on the left, and fails if the number needs more than its width. A key
        // above 2048 bits would therefore throw.
        Require(BN_bn2binpad(number.get(), bytes.data(), part.Bits / 8) > 0);
        xml += fmt::format("<{0}>{1}</{0}>", part.Element, Base64::Encode(bytes));
    }
    return fmt::format("<RSAKeyValue>{}</RSAKeyValue>", xml);
}

Context Begin(int (*init)(EVP_PKEY_CTX*), std::string_view xml, int selection) {
    // The context takes its own reference to the key, so the temporary from ReadKey may go at the
    // end of this statement.
    Context context(EVP_PKEY_CTX_new(ReadKey(xml, selection).get(), nullptr));
    // The padding belongs to the operation, so it can be set only after `init` has chosen one.
    Require(context && init(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0);
    return context;
}

// Tells OpenSSL that the input is a finished SHA-256 digest, whose algorithm goes into the
// signature. Signing and checking must both do this, or their signatures do not match.
Context OverSha256(Context context) {
    Require(EVP_PKEY_CTX_set_signature_md(context.get(), EVP_sha256()) > 0);
    return context;
}

/// Signing, enciphering and deciphering have one signature.
Bytes Run(decltype(&EVP_PKEY_sign) operation, const Context& context, ByteSpan input) {
    // The key's size is the most an operation can write, 256 bytes for 2048 bits. `length` goes in
    // as the room available and comes back as the bytes written, which are fewer after
    // deciphering.
    std::size_t length = EVP_PKEY_get_size(EVP_PKEY_CTX_get0_pkey(context.get()));
    Bytes output(length);
    // An empty span may hold a null pointer, so the operation gets a real address with size 0.
    const std::uint8_t none = 0;
    Require(operation(context.get(), output.data(), &length, input.empty() ? &none : input.data(), input.size()) > 0,
            "The data does not suit the RSA key.");
    output.resize(length);
    return output;
}

}  // namespace

std::string Sign(ByteSpan bytes, std::string_view privateKey) {
    const Context context = OverSha256(Begin(EVP_PKEY_sign_init, privateKey, EVP_PKEY_KEYPAIR));
    // Only the 32-byte digest is signed, so data of any length fits the key.
    return Base64::Encode(Run(EVP_PKEY_sign, context, Digest(DigestAlgorithm::Sha256, bytes)));
}

bool SignCheck(ByteSpan bytes, std::string_view sign, std::string_view publicKey) {
    try {
        const Context context = OverSha256(Begin(EVP_PKEY_verify_init, publicKey, EVP_PKEY_PUBLIC_KEY));
        const Bytes signature = Base64::Decode(sign), digest = Digest(DigestAlgorithm::Sha256, bytes);
        // A result of 1 means a match; 0 and negative results both mean that the signature is not
        // accepted.
        return EVP_PKEY_verify(context.get(), signature.data(), signature.size(), digest.data(), digest.size()) == 1;
    } catch (const Error&) {
        return false;
    }
}

Bytes Encrypt(ByteSpan bytes, std::string_view publicKey) {
    return Run(EVP_PKEY_encrypt, Begin(EVP_PKEY_encrypt_init, publicKey, EVP_PKEY_PUBLIC_KEY), bytes);
}

Bytes Decrypt(ByteSpan bytes, std::string_view privateKey) {
    return Run(EVP_PKEY_decrypt, Begin(EVP_PKEY_decrypt_init, privateKey, EVP_PKEY_KEYPAIR), bytes);
}

std::string Sign(std::string_view text, std::string_view privateKey) { return Sign(BytesOf(text), privateKey); }

bool SignCheck(std::string_view text, std::string_view sign, std::string_view publicKey) {
    return SignCheck(BytesOf(text), sign, publicKey);
}

std::string Encrypt(std::string_view text, std::string_view publicKey) {
    return Base64::Encode(Encrypt(BytesOf(text), publicKey));
}

std::string Decrypt(std::string_view text, std::string_view privateKey) {
    return TextOf(Decrypt(Base64::Decode(text), privateKey));
}

// Both texts are written from one key, so the private one begins with the same Modulus and
// Exponent as the public one.
KeyPair CreateKeyPair() {
    const Key key(EVP_RSA_gen(KeyBits));
    Require(key != nullptr, "No RSA key could be made.");
    return {WriteKey(key, EVP_PKEY_PUBLIC_KEY), WriteKey(key, EVP_PKEY_KEYPAIR)};
}

}  // namespace Tavo::Security::RSAUtil
