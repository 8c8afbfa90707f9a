/*
 * Checks how Corvel joins a getter and a setter through a key in a container. Binding only
 * registers the two ends, and the value crosses when a frame runs.
 */
#include "framework/binding/Corvel.h"

#include "tests/support/EngineTest.h"

namespace Tavo::DataBinding {
namespace {

using CorvelTest = Testing::EngineTest;

TEST_F(CorvelTest, AGetterAndASetterOfOneKeyAreJoinedByTheNextPoll) {
    List<int> received;
    const auto [source, target] = Corvel::Bind<int>(
        "Five", [] { return 5; }, [&](int value) { received.Add(value); });
    EXPECT_EQ(source->Direction, DataDirection::Source);
    EXPECT_EQ(target->Direction, DataDirection::Target);
    // The call names no container, so the key goes into the one called Default.
    EXPECT_EQ(source->Container, "Default");
    EXPECT_TRUE(received.IsEmpty());
    RunFrames(1);
    EXPECT_EQ(received, (List<int>{5}));
}

TEST_F(CorvelTest, ADestinationBoundFirstHearsTheSourcesFirstBroadcast) {
    List<std::optional<std::string>> received;
    Corvel::BindTarget<std::optional<std::string>>(
        "Shop", "Title", [&](std::optional<std::string> value) { received.Add(std::move(value)); });
    const auto source = Corvel::BindSource<std::optional<std::string>>("Shop", "Title", [] { return "Seeds"; });
    // Adding the source does not call the waiting destination; the frame below does.
    EXPECT_TRUE(received.IsEmpty());
    EXPECT_EQ(source->DataContainer(), &DataContainer::GetContainer("Shop"));
    RunFrames(1);
    EXPECT_EQ(received, (List<std::optional<std::string>>{"Seeds"}));

    // Unbinding removes the source from its container's list for the key.
    source->UnBind();
    EXPECT_TRUE(DataContainer::GetContainer("Shop").GetSources("Title").IsEmpty());
}

}  // namespace
}  // namespace Tavo::DataBinding
