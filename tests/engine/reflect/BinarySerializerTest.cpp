/*
 * Round-trips values and object graphs through Serialize and Deserialize, then feeds the reader
 * altered, mistyped and shortened bytes. PackedCrate builds the graph that most tests share, with
 * a cycle, a repeated object, a null and a derived class. Crate's Describe decides which members
 * are written and under which names.
 */
#include "engine/reflect/BinarySerializer.h"

#include <gtest/gtest.h>

#include "engine/base/numbers/Decimal.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/time/DateTime.h"

namespace Tavo {
namespace {

using namespace BinarySerializer;

// Negative numbers on a 16-bit base check that both sign and width survive; Ripe is -1.
enum class Ripeness : std::int16_t { Green = -2, Ripe };

struct Crate : Object {
    std::string Label;
    std::optional<int> Weight = 3;
    Dictionary<Ripeness, List<float>> Prices;
    Value Extra;
    List<Shared<Crate>> Inside;
    Ref<Crate> Outside;
    int Scratch = 0;

    static void Describe(TypeBuilder<Crate>& type) {
        type.Attribute(SerializableAttribute{})
            .Field("Label", &Crate::Label)
            .Field("Weight", &Crate::Weight)
            .Field("Prices", &Crate::Prices)
            .Field("Extra", &Crate::Extra)
            .Field("Inside", &Crate::Inside)
            .Field("Outside", &Crate::Outside)
            .Field("Scratch", &Crate::Scratch, NonSerializedAttribute{});
    }
};

struct ColdCrate : Crate {};
struct Unmarked : Object {};

Shared<Crate> PackedCrate() {
    const auto crate = MakeShared<Crate>();
    const Shared<Crate> inner = MakeShared<ColdCrate>();
    // This closes a cycle: the crate owns inner, and inner points back. The way back is a Ref,
    // which does not own, so the crate can still be freed.
    inner->Outside = crate.Get();
    crate->Label = "Maïs";
    // The default is 3, so an empty Weight in the copy shows that the absence itself was written
    // and read.
    crate->Weight.reset();
    crate->Prices = {{Ripeness::Green, {0.1f, 2}}};
    crate->Extra = Decimal::Parse("1.50");
    crate->Inside = {inner, nullptr, inner};
    crate->Scratch = 9;
    return crate;
}

TEST(BinarySerializer, PlainValuesKeepTheirTypeAndBits) {
    // Equality covers type as well as content, so 0.1f may not return as a double. The string is
    // given its length because it holds a zero byte in the middle.
    for (const Value& value : List<Value>{Value(), true, u'é', std::uint8_t{200}, -7, ~std::uint64_t{0}, 0.1f, 1e-300,
                                          Decimal::MinValue(), std::string("a\0b", 3), Ripeness::Green, Guid::NewGuid(),
                                          DateTime::UtcNow(), TimeSpan(-5), Bytes{0, 255}, List<Value>{1, "x"}})
        EXPECT_TRUE(Deserialize(Serialize(value)) == value) << value.ToString();
}

TEST(BinarySerializer, AGraphKeepsItsClassesAndItsSharing) {
    const auto source = PackedCrate();
    const auto copy = Deserialize(Serialize(source)).As<Shared<Crate>>();

    EXPECT_EQ(copy->Label, "Maïs");
    EXPECT_EQ(copy->Weight, std::nullopt);
    EXPECT_EQ(copy->Prices[Ripeness::Green], (List<float>{0.1f, 2}));
    EXPECT_EQ(copy->Extra.ToString(), "1.50");
    EXPECT_EQ(copy->Scratch, 0);
    EXPECT_TRUE(copy->Inside[0].As<ColdCrate>());
    EXPECT_NE(copy->Inside[0], source->Inside[0]);
    EXPECT_EQ(copy->Inside[0], copy->Inside[2]);
    EXPECT_EQ(copy->Inside[0]->Outside.Get(), copy.Get());
}

TEST(BinarySerializer, AMemberThatTheClassLostIsPassedOver) {
    std::string bytes = TextOf(Serialize(PackedCrate()));
    // The new name is also six bytes long, so any stored length and everything after the name stay
    // valid; only the lookup of the member fails.
    bytes.replace(bytes.find("Prices"), 6, "Costs_");
    const auto copy = Deserialize(BytesOf(bytes)).As<Shared<Crate>>();
    EXPECT_TRUE(copy->Prices.IsEmpty());
    EXPECT_EQ(copy->Inside.Count(), 3);
}

TEST(BinarySerializer, ReadingAsATypeBuildsOnlyWhatItDeclares) {
    const auto crate = PackedCrate();
    EXPECT_THROW(DeserializeAs(Serialize(crate), TypeOf<Crate>()), InvalidCastError);
    EXPECT_THROW(DeserializeAs(Serialize(5), TypeOf<std::string>()), InvalidCastError);
    // A plain Crate takes the place of the ColdCrate, a class that Crate's members never name, and
    // the root is now asked for as the Shared it was written as.
    crate->Inside = {MakeShared<Crate>()};
    EXPECT_EQ(DeserializeAs(Serialize(crate), TypeOf<Shared<Crate>>()).As<Shared<Crate>>()->Inside.Count(), 1);
}

TEST(BinarySerializer, RefusesUnmarkedClassesEndlessNestingAndCutBytes) {
    EXPECT_THROW(Serialize(MakeShared<Unmarked>()), SerializationError);

    Value nested;
    for (int i = 0; i < 300; ++i) nested = List<Value>{nested, 0};
    EXPECT_THROW(Serialize(nested), SerializationError);

    const Bytes bytes = Serialize(PackedCrate());
    // Every proper prefix is tried, from no bytes to all but the last, so the end of the data must
    // be checked at each read.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Deserialize(ByteSpan(bytes).first(length)), FormatError) << length;
}

}  // namespace
}  // namespace Tavo
