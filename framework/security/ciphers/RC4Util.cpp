/*
 * Enciphers text by mixing a keyed stream into its UTF-16 units, and gives the result as UTF-8.
 * The same pass serves both directions, because a second XOR with the same stream restores the
 * text.
 */
#include "framework/security/ciphers/RC4Util.h"

#include <array>
#include <numeric>

#include "engine/base/text/Utf16.h"
#include "framework/security/keys/KeyAssets.h"

namespace Tavo::Security::RC4Util {

std::u16string RC4Encode(std::u16string_view input, std::u16string_view key) {
    if (key.empty()) throw ArgumentError("The key is empty.");

    std::array<std::size_t, 256> table;
    std::iota(table.begin(), table.end(), 0);
    std::size_t j = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The key repeats when short; units past the 256th have no effect.
        j = (j + key[i % key.size()] + table[i]) % table.size();
        std::swap(table[i], table[j]);
    }

    // Standard RC4 would reset j here, and start at i = 1. Stored files depend on the difference.
    std::u16string output(input);
    for (std::size_t n = 0; n < output.size(); ++n) {
        const std::size_t i = n % table.size();
        j = (j + table[i]) % table.size();
        std::swap(table[i], table[j]);
        // The mixed-in value is below 256, so the high byte stays. Surrogates therefore remain
        // surrogates of the same half, and the text still converts to UTF-8 and back.
        output[n] ^= static_cast<char16_t>(table[(table[i] + table[j]) % table.size()]);
    }
    return output;
}

std::string Encrypt(std::string_view data, std::string_view key) {
    return ToUtf8(RC4Encode(ToUtf16(data), ToUtf16(key)));
}

std::string Encrypt(std::string_view data) { return Encrypt(data, RC4Key::DefaultKey()); }

}  // namespace Tavo::Security::RC4Util
