#pragma once

// The only home of key material. A look-up throws NullReferenceError when its name gives no asset of the class; the
// defaults are looked up once and kept for the run. `CreateKey` fills an asset with new material, for authoring.

#include <string>

#include "engine/assets/Asset.h"

namespace Tavo::Security {

/// What AESKey and DESKey share: a key and an IV of `Length` characters each.
template <class TSelf, int Length>
class BlockCipherKey : public DataAsset {
public:
    std::string key;
    std::string iv;

    static std::string Key(const std::string& keyName);
    static std::string IV(const std::string& keyName);
    static const std::string& DefaultKey();
    static const std::string& DefaultIV();

    void CreateKey();
    static void Describe(TypeBuilder<TSelf>& type);
};

class AESKey : public BlockCipherKey<AESKey, 16> {
public:
    static constexpr const char* DEFAULT_KEY = "AESKey";
};

class DESKey : public BlockCipherKey<DESKey, 8> {
public:
    static constexpr const char* DEFAULT_KEY = "DESKey";
};

class RC4Key : public DataAsset {
public:
    static constexpr const char* DEFAULT_KEY = "RC4Key";

    std::string key;

    static std::string Key(const std::string& keyName);
    static const std::string& DefaultKey();

    void CreateKey();
    static void Describe(TypeBuilder<RC4Key>& type);
};

class RSAKey : public DataAsset {
public:
    static constexpr const char* DEFAULT_KEY = "RSAKey";

    std::string publicKey;
    std::string privateKey;

    static std::string PublicKey(const std::string& keyName);
    static std::string PrivateKey(const std::string& keyName);
    static const std::string& DefaultPublicKey();
    static const std::string& DefaultPrivateKey();

    void CreateKey();
    static void Describe(TypeBuilder<RSAKey>& type);
};

}  // namespace Tavo::Security
