/*
 * Finds key material by asset name, keeps the defaults and makes new material. Named look-ups ask
 * BrassaInterface::Load on each call, while the defaults ask once through DefaultOf. A replacement
 * for Load must therefore be in place before a default is first used.
 */
#include "framework/security/keys/KeyAssets.h"

#include <fmt/format.h>

#include "engine/base/value/Value.h"
#include "framework/security/BrassaUtil.h"
#include "framework/security/ciphers/RSAUtil.h"
#include "framework/security/keys/BrassaInterface.h"

namespace Tavo::Security {
namespace {

template <class TAsset>
Shared<TAsset> Find(const std::string& keyName) {
    const Type& type = TypeOf<TAsset>();  // Registers the class that the asset is about to name.
    // An asset of another class fails the cast and ends in the same error as a missing one.
    if (auto asset = BrassaInterface::Load(keyName).template As<TAsset>()) return asset;
    throw NullReferenceError(fmt::format("There is no {} named '{}'.", type.Name(), keyName));
}

// Each pair of class and look-up has its own static, which keeps a key apart from its IV. If the
// look-up throws, the static stays unset and the next call tries again.
template <class TAsset, std::string (*LookUp)(const std::string&)>
const std::string& DefaultOf() {
    static const std::string material = LookUp(TAsset::DEFAULT_KEY);
    return material;
}

}  // namespace

template <class TSelf, int Length>
std::string BlockCipherKey<TSelf, Length>::Key(const std::string& keyName) {
    // Returns a copy, so the text stays valid after the asset is released.
    return Find<TSelf>(keyName)->key;
}

template <class TSelf, int Length>
std::string BlockCipherKey<TSelf, Length>::IV(const std::string& keyName) {
    return Find<TSelf>(keyName)->iv;
}

template <class TSelf, int Length>
const std::string& BlockCipherKey<TSelf, Length>::DefaultKey() {
    return DefaultOf<TSelf, Key>();
}

template <class TSelf, int Length>
const std::string& BlockCipherKey<TSelf, Length>::DefaultIV() {
    return DefaultOf<TSelf, IV>();
}

template <class TSelf, int Length>
void BlockCipherKey<TSelf, Length>::CreateKey() {
    // Length counts hexadecimal digits, and each digit is one byte of key text: 16 for AESKey,
    // which selects AES-128.
    key = BrassaUtil::RandHexString(Length);
    iv = BrassaUtil::RandHexString(Length);
}

template <class TSelf, int Length>
void BlockCipherKey<TSelf, Length>::Describe(TypeBuilder<TSelf>& type) {
    type.template Base<DataAsset>().Field("key", &TSelf::key).Field("iv", &TSelf::iv);
}

// The member bodies are in this .cpp, so each class built on the template needs its line here, or
// its callers do not link.
template class BlockCipherKey<AESKey, 16>;
template class BlockCipherKey<DESKey, 8>;

std::string RC4Key::Key(const std::string& keyName) { return Find<RC4Key>(keyName)->key; }
const std::string& RC4Key::DefaultKey() { return DefaultOf<RC4Key, Key>(); }
void RC4Key::CreateKey() { key = BrassaUtil::RandHexString(16); }
void RC4Key::Describe(TypeBuilder<RC4Key>& type) { type.Base<DataAsset>().Field("key", &RC4Key::key); }

std::string RSAKey::PublicKey(const std::string& keyName) { return Find<RSAKey>(keyName)->publicKey; }
std::string RSAKey::PrivateKey(const std::string& keyName) { return Find<RSAKey>(keyName)->privateKey; }
const std::string& RSAKey::DefaultPublicKey() { return DefaultOf<RSAKey, PublicKey>(); }
const std::string& RSAKey::DefaultPrivateKey() { return DefaultOf<RSAKey, PrivateKey>(); }

void RSAKey::CreateKey() {
    // The pair is made before either field changes, so a failure leaves the asset's old keys
    // together.
    RSAUtil::KeyPair pair = RSAUtil::CreateKeyPair();
    publicKey = std::move(pair.PublicKey);
    privateKey = std::move(pair.PrivateKey);
}

void RSAKey::Describe(TypeBuilder<RSAKey>& type) {
    type.Base<DataAsset>().Field("publicKey", &RSAKey::publicKey).Field("privateKey", &RSAKey::privateKey);
}

}  // namespace Tavo::Security
