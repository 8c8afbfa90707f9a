/*
 * Checks the ciphers, hashes and encodings against the openssl command, mostly in both directions:
 * what one side encrypts the other must decrypt. The fixture passes data through the files "in"
 * and "out" of the data folder, so each call overwrites the files of the last one. The later tests
 * need no openssl and cover bad input, the default keys, a replaced key loader, encrypted files
 * and encrypted preferences.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/bytes/Digest.h"
#include "engine/base/text/Utf16.h"
#include "engine/platform/store/KeyValueStore.h"
#include "framework/security/Base64Util.h"
#include "framework/security/MD5Util.h"
#include "framework/security/PrefsAES.h"
#include "framework/security/SecurityExtension.h"
#include "framework/security/ciphers/CipherError.h"
#include "framework/security/keys/BrassaInterface.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Security {
namespace {

// Seventeen bytes in UTF-8, as each of the two Chinese characters takes three. That is one more
// than an AES block, so padding is needed.
const std::string Plain = "Seventeen 玉米!";

class Ciphers : public Testing::EngineTest {
protected:
    /// What the openssl command prints for that input. It runs in the data folder.
    std::string OpenSsl(const std::string& arguments, std::string_view input = {}) const {
        DataFolder.Write("in", input);
        EXPECT_EQ(
            std::system(fmt::format("cd '{}' && openssl {} <in >out", DataFolder.Path().string(), arguments).c_str()),
            0)
            << arguments;
        return DataFolder.Read("out");
    }

    static std::string KeyArguments(std::string_view key, std::string_view iv) {
        return fmt::format(" -K {} -iv {}", HexText(BytesOf(key)), HexText(BytesOf(iv)));
    }

    /// Has openssl build "key.der" from the numbers of an XML key pair.
    void WriteKeyFile(const std::string& xml) const {
        std::string fields = "asn1=SEQUENCE:key\n[key]\nversion=INTEGER:0\n";
        // The order is that of an RSA private key in PKCS #1, which openssl reads by position and
        // not by name.
        for (const std::string name : {"Modulus", "Exponent", "D", "P", "Q", "DP", "DQ", "InverseQ"}) {
            // The search includes both brackets, so that "D" does not find "<DP>". The 2 steps
            // over those brackets to the first character of the value.
            const std::size_t start = xml.find("<" + name + ">") + name.size() + 2;
            fields += fmt::format("{}=INTEGER:0x{}\n", name,
                                  HexText(Base64::Decode(xml.substr(start, xml.find('<', start) - start))));
        }
        DataFolder.Write("key.conf", fields);
        OpenSsl("asn1parse -genconf key.conf -out key.der -noout");
    }
};

TEST_F(Ciphers, AesAgreesWithOpenSsl) {
    const std::string iv = "fedcba9876543210", padded = Plain + std::string(32 - Plain.size(), '\0');
    for (const std::size_t length : {16, 24, 32}) {
        const std::string key = std::string("0123456789abcdefghijklmnopqrstuv").substr(0, length);
        const std::string command = fmt::format("enc -aes-{}-cbc -nopad -a -A", length * 8) + KeyArguments(key, iv);
        // The text is filled with zero bytes up to 32. With -nopad openssl leaves them in place,
        // so they can be compared; Decrypt below has to strip them again.
        EXPECT_EQ(OpenSsl(command + " -d", AESUtil::Encrypt(Plain, key, iv)), padded);
        EXPECT_EQ(AESUtil::Decrypt(OpenSsl(command, padded), key, iv), Plain);
    }
    EXPECT_EQ(AESUtil::Encrypt("", iv, iv), "");
    EXPECT_EQ(AESUtil::Encrypt(iv, iv, iv).size(), 24u);  // A whole block gets no padding.
}

TEST_F(Ciphers, DesAgreesWithOpenSsl) {
    const std::string key = "01234567", iv = "abcdefgh";
    // OpenSSL 3 keeps DES in its legacy provider. Naming a provider stops the default one from
    // loading by itself, so both are named.
    const std::string command = "enc -des-cbc -provider legacy -provider default" + KeyArguments(key, iv);
    EXPECT_EQ(OpenSsl(command + " -a -A -d", DESUtil::Encrypt(Plain, key, iv)), Plain);
    EXPECT_EQ(TextOf(DESUtil::Decrypt(BytesOf(OpenSsl(command, Plain)), key, iv)), Plain);
}

TEST_F(Ciphers, RsaAgreesWithOpenSsl) {
    RSAKey asset;
    asset.CreateKey();
    EXPECT_THAT(asset.publicKey, testing::Not(testing::HasSubstr("<D>")));
    WriteKeyFile(asset.privateKey);

    EXPECT_EQ(OpenSsl("pkeyutl -decrypt -inkey key.der", TextOf(RSAUtil::Encrypt(BytesOf(Plain), asset.publicKey))),
              Plain);
    EXPECT_EQ(RSAUtil::Decrypt(Base64Util::Encode(OpenSsl("pkeyutl -encrypt -inkey key.der", Plain)), asset.privateKey),
              Plain);

    // This kind of signature has no random part, so the two sides can be compared byte for byte.
    // Encryption does have one, which is why the checks above compare decrypted text.
    const std::string signature = Base64Util::Encode(OpenSsl("dgst -sha256 -sign key.der", Plain));
    EXPECT_EQ(RSAUtil::Sign(Plain, asset.privateKey), signature);
    EXPECT_TRUE(RSAUtil::SignCheck(Plain, signature, asset.publicKey));
    EXPECT_FALSE(RSAUtil::SignCheck(Plain + ".", signature, asset.publicKey));
    // A malformed signature or key gives false instead of an exception.
    EXPECT_FALSE(RSAUtil::SignCheck(Plain, "not Base64!", asset.publicKey));
    EXPECT_FALSE(RSAUtil::SignCheck(Plain, signature, "not a key"));
}

TEST_F(Ciphers, Md5AndBase64AgreeWithOpenSsl) {
    const auto file = DataFolder.Write("read-only", Plain);
    // Without write permission, the hash works only if the file is opened for reading alone.
    permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(MD5Util::GetMd5FormFile(file), OpenSsl("md5 -r", Plain).substr(0, 32));
    EXPECT_EQ(MD5Util::GetShortMd5("abc"), "nvtbr8");
    EXPECT_EQ(OpenSsl("base64 -A -d", Base64Util::Encode(Plain)), Plain);
    // Without -A openssl ends its output with a line break, which Decode has to accept.
    EXPECT_EQ(Base64Util::Decode(OpenSsl("base64", Plain)), Plain);
}

TEST_F(Ciphers, Rc4KeepsItsOwnKeyStreamAndAnyUnit) {
    // From a separate implementation in Python.
    EXPECT_EQ(RC4Util::RC4Encode(std::u16string(4, u'\0'), u"Key"), u"\xFF\x72\x42\x40");

    // A zero and two unpaired surrogates, which a strict UTF-8 conversion would reject or replace,
    // must survive the round trip.
    const std::u16string units{u'a', u'\0', char16_t{0xD800}, u'玉', char16_t{0xDC00}};
    EXPECT_EQ(ToUtf16(RC4Util::Decrypt(RC4Util::Encrypt(ToUtf8(units), "玉"), "玉")), units);
    EXPECT_THROW(RC4Util::Encrypt("a", ""), ArgumentError);
}

TEST_F(Ciphers, BadKeysAndBadDataThrow) {
    const std::string block = "0123456789abcdef";
    EXPECT_THROW(AESUtil::Encrypt(Plain, "short", block), CipherError);
    EXPECT_THROW(AESUtil::Encrypt(Plain, block, "short"), CipherError);
    // "AAAA" is valid Base64 for three bytes, which is no whole block. "!" already fails as
    // Base64, hence the other exception.
    EXPECT_THROW(AESUtil::Decrypt("AAAA", block, block), CipherError);
    EXPECT_THROW(AESUtil::Decrypt("!", block, block), FormatError);
    EXPECT_THROW(DESUtil::Encrypt(Plain, block, "01234567"), CipherError);
    // With PKCS #1 v1.5 padding a 2048-bit key takes at most 256 - 11 = 245 bytes.
    EXPECT_THROW(RSAUtil::Encrypt(std::string(246, 'x')), CipherError);
    EXPECT_THROW(RSAUtil::Sign(Plain, RSAKey::DefaultPublicKey()), CipherError);
}

TEST_F(Ciphers, TheShippedKeysWorkAndTheLoaderCanBeReplaced) {
    // RSA comes last, so the text must still be short after two layers: 17 bytes become 44
    // characters after AES and 64 after DES.
    EXPECT_EQ(DecryptAES(DecryptDES(DecryptRSA(EncryptRSA(EncryptDES(EncryptAES(Plain)))))), Plain);
    EXPECT_EQ(DecryptRC4(EncryptRC4(Plain)), Plain);
    EXPECT_THROW(AESKey::Key("Missing"), NullReferenceError);
    EXPECT_THROW(AESKey::Key("DESKey"), NullReferenceError);

    const auto asset = MakeShared<DESKey>();
    asset->CreateKey();
    // The replacement ignores the name, so "Any" leads to the new asset.
    BrassaInterface::Load = [&](const std::string&) { return asset; };
    EXPECT_THAT(DESKey::IV("Any"), testing::AllOf(asset->iv, testing::MatchesRegex("[0-9a-f]{8}")));
}

TEST_F(Ciphers, FilesHoldBase64ExceptDesBytes) {
    const auto file = DataFolder.Path() / "file";
    const std::string block = "0123456789abcdef", half = "01234567";
    AESFileUtil::WriteAllBytes(file, BytesOf(Plain), block, block);
    EXPECT_EQ(AESFileUtil::ReadAllText(file, block, block), Plain);
    DESFileUtil::WriteAllText(file, Plain, half, half);
    // DES pads 17 bytes to 24, which take 32 characters in Base64. The byte version below stores
    // the 24 as they are.
    EXPECT_EQ(file_size(file), 32u);
    DESFileUtil::WriteAllBytes(file, BytesOf(Plain), half, half);
    EXPECT_EQ(file_size(file), 24u);
    EXPECT_EQ(DESFileUtil::ReadAllBytes(file, half, half), BytesOf(Plain));
}

TEST_F(Ciphers, PrefsHideBothNameAndValue) {
    PrefsAES::SetFloat("abc", 0.1f);
    EXPECT_EQ(DecryptAES(KeyValueStore::GetString("900150983cd24fb0d6963f7d28e17f72")), "0.1");
    EXPECT_EQ(PrefsAES::GetFloat("abc", 5), 0.1f);
    // The stored text "0.1" is no whole number, so the caller's default comes back.
    EXPECT_EQ(PrefsAES::GetInt("abc", 7), 7);
    PrefsAES::SetBool("abc", true);
    EXPECT_TRUE(PrefsAES::GetBool("abc"));
    PrefsAES::SetString("abc", "");
    EXPECT_EQ(PrefsAES::GetString("abc", "default"), "default");

    // An entry stored directly under "abc" is separate from the one that PrefsAES keeps for that
    // name, and deleting the latter must leave it alone.
    KeyValueStore::SetString("abc", "plain");
    PrefsAES::DeleteKey("abc");
    EXPECT_FALSE(PrefsAES::HasKey("abc"));
    EXPECT_TRUE(KeyValueStore::HasKey("abc"));
}

}  // namespace
}  // namespace Tavo::Security
