#pragma once

#include <string>
#include <string_view>

/// Our own variant of RC4, which is its own inverse. It changes the low byte of each 16-bit unit, so its output may
/// hold zeros. No standard RC4 reads it.
namespace Tavo::Security::RC4Util {

/// Throws ArgumentError for an empty key.
std::u16string RC4Encode(std::u16string_view input, std::u16string_view key);

std::string Encrypt(std::string_view data, std::string_view key);
inline std::string Decrypt(std::string_view data, std::string_view key) { return Encrypt(data, key); }

// With the default RC4Key.
std::string Encrypt(std::string_view data);
inline std::string Decrypt(std::string_view data) { return Encrypt(data); }

}  // namespace Tavo::Security::RC4Util
