/*
 * Checks that a Guid survives its text and byte forms.
 */
#include "engine/base/numbers/Guid.h"

namespace Tavo {
namespace {

TEST(Guid, ReadsAndWritesItsForms) {
    const Guid guid = Guid::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse(guid.ToString("N")), guid);
    // The first group is stored with its lowest byte first, so 00112233 begins with 33.
    EXPECT_EQ(guid.ToBytes()[0], 0x33);
    EXPECT_EQ(Guid::FromBytes(guid.ToBytes()), guid);
    // The closing bracket must match the opening one.
    EXPECT_FALSE(Guid::TryParse("{00112233-4455-6677-8899-aabbccddeeff)"));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

}  // namespace
}  // namespace Tavo
