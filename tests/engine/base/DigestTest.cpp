/*
 * Looks up digest algorithms by name and compares their output for one short message with known
 * results.
 */
#include "engine/base/bytes/Digest.h"

#include <gmock/gmock.h>

namespace Tavo {
namespace {

// The published test vectors for "abc".
TEST(Digest, EachNameGivesItsAlgorithm) {
    // An array of three bytes, since a string literal would add its closing zero to the hashed
    // data.
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    const struct {
        const char* Name;
        std::size_t Length;
        const char* Start;
    } cases[] = {{"md5", 16, "900150983cd24fb0d6963f7d28e17f72"},
                 {"SHA1", 20, "a9993e364706816a"},
                 {"SHA-256", 32, "ba7816bf8f01cfea"},
                 {"sha384", 48, "cb00753f45a35e8b"},
                 {"Sha-512", 64, "ddaf35a193617aba"}};
    for (const auto& [name, length, start] : cases) {
        const auto digest = Digest(FindDigestAlgorithm(name).value(), abc);
        // The length is checked separately because most rows give only the first digits of the
        // hash.
        EXPECT_EQ(digest.size(), length) << name;
        EXPECT_THAT(HexText(digest), testing::StartsWith(start)) << name;
    }
    EXPECT_FALSE(FindDigestAlgorithm("CRC32"));
}

}  // namespace
}  // namespace Tavo
