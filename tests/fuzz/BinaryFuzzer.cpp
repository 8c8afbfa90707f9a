#include "engine/base/numbers/Decimal.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/time/DateTime.h"
#include "engine/reflect/BinarySerializer.h"

namespace Tavo {
namespace {

/// Has a member of every kind that the format knows.
struct Sample : Object {
    static inline List<Ref<Sample>> Made;

    std::optional<std::int16_t> Count = 3;
    Dictionary<std::string, List<float>> Prices = {{"Hay", {1.5f}}};
    List<Value> Anything;
    Shared<Sample> Next;
    Ref<Sample> Parent;

    Sample() { Made.Add(this); }

    static void Describe(TypeBuilder<Sample>& type) {
        type.Attribute(SerializableAttribute{})
            .Field("Count", &Sample::Count)
            .Field("Prices", &Sample::Prices)
            .Field("Anything", &Sample::Anything)
            .Field("Next", &Sample::Next)
            .Field("Parent", &Sample::Parent);
    }
};

Bytes SampleBytes() {
    const auto sample = MakeShared<Sample>();
    sample->Next = MakeShared<Sample>();
    sample->Next->Parent = sample.Get();
    sample->Anything = {true,       u'x',       2.5,      Decimal(7),          Guid(),
                        DateTime(), TimeSpan(), Bytes{1}, List<Value>{1, "a"}, sample->Next};
    return BinarySerializer::Serialize(sample);
}

/// The bytes may tie samples into a ring of owners, which would show as a leak.
void UntieSamples() {
    for (const Ref<Sample>& made : std::exchange(Sample::Made, {})) {
        if (!made) continue;
        const Shared<Sample> sample = SharedFrom(made.Get());
        sample->Next = nullptr;
        sample->Anything.Clear();
    }
}

}  // namespace
}  // namespace Tavo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tavo;
    // Besides standing alone, the input is laid over a sound value, which leads the fuzzer deep into the format.
    static const Bytes sound = SampleBytes();
    Bytes overlaid = sound;
    overlaid.resize(std::max(size, sound.size()));
    for (std::size_t i = 0; i < size; ++i) overlaid[i] ^= data[i];

    for (const ByteSpan bytes : {ByteSpan(data, size), ByteSpan(overlaid)}) {
        try {
            BinarySerializer::Serialize(BinarySerializer::Deserialize(bytes));
            BinarySerializer::DeserializeAs(bytes, TypeOf<Sample>());
        } catch (const Error&) {
        }
        UntieSamples();
    }
    return 0;
}
