/*
 * Encrypts and decrypts the text of a cString. Key and IV stay fixed for the run, so equal texts
 * give equal words, which Scrambled relies on to compare them.
 */
#include "framework/security/scrambled/Scrambling.h"

#include "engine/base/Error.h"
#include "framework/security/ciphers/AESUtil.h"

namespace Tavo::Security {

auto Scrambling<std::string>::Encode(const std::string& plain) -> Word {
    return AESUtil::Encrypt(plain, cGlobal::KeyStr(), cGlobal::KeyStr());
}

std::string Scrambling<std::string>::Decode(const Word& word) {
    // An empty optional means unassigned, which differs from an assigned empty text.
    if (!word) throw ArgumentError("The scrambled text was never assigned.");
    return AESUtil::Decrypt(*word, cGlobal::KeyStr(), cGlobal::KeyStr());
}

}  // namespace Tavo::Security
