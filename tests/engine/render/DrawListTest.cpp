#include "engine/render/renderers/DrawList.h"

#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "tests/support/EngineTest.h"

namespace Tavo {
namespace {

using DrawListTest = Testing::EngineTest;

/// Each instance is told apart by its tint's red, which is the order of its addition.
DrawInstance Numbered(int number) { return {Matrix4x4::Identity(), Color(static_cast<float>(number), 0, 0, 1)}; }

std::vector<int> NumbersOf(const DrawList& list, const DrawList::Batch& batch) {
    std::vector<int> numbers;
    for (const DrawInstance& instance : list.Instances().subspan(batch.FirstInstance, batch.InstanceCount))
        numbers.push_back(static_cast<int>(instance.Tint.R));
    return numbers;
}

TEST_F(DrawListTest, InterleavedStatesMergeInArrivalOrderAndQueuesAndSortingOrdersComeFirst) {
    const auto material = Instantiate(Material::Default("Unlit"));
    const auto late = Instantiate(Material::Default("Unlit"));
    late->SetRenderQueue(2400);
    const Shared<Mesh> meshes[] = {Mesh::Quad(), MakeShared<Mesh>(Mesh::Quad()->GetGeometry())};

    // Far more keys than the list starts with room for, arriving mixed: a late queue first, then sorting orders from
    // high to low, each with two meshes taking turns.
    DrawList list;
    list.Begin({}, Quaternion::Identity());
    int number = 0;
    list.Add({.Mesh = meshes[0].Get(), .Material = late.Get()}, std::array{Numbered(number++)}, 0, {});
    for (int round = 0; round < 3; ++round)
        for (int order = 99; order >= 0; --order)
            for (const auto& mesh : meshes)
                list.Add({.Mesh = mesh.Get(), .Material = material.Get()}, std::array{Numbered(number++)}, order, {});
    list.Finish();

    const auto batches = list.Batches();
    ASSERT_EQ(batches.size(), 201u);
    for (int order = 0; order < 100; ++order) {
        // Within one sorting order the two meshes come in the order of their hashes, whichever that is.
        const auto first = batches[2 * order];
        const auto second = batches[2 * order + 1];
        EXPECT_NE(first.State.Mesh, second.State.Mesh);
        for (const auto& batch : {first, second}) {
            const int mesh = batch.State.Mesh == meshes[0].Get() ? 0 : 1;
            const int base = 1 + (99 - order) * 2 + mesh;
            EXPECT_EQ(NumbersOf(list, batch), (std::vector{base, base + 200, base + 400})) << "order " << order;
        }
    }
    EXPECT_EQ(batches.back().Queue, 2400);
    EXPECT_EQ(NumbersOf(list, batches.back()), std::vector{0});
}

TEST_F(DrawListTest, TransparentThingsComeFarToNearAndShadowsTakeTheSameOrder) {
    const auto glass = Instantiate(Material::Default("Sprite"));
    const auto& mesh = Mesh::Quad();
    DrawList list;
    list.Begin({}, Quaternion::Identity());
    for (const float z : {3.0f, 9.0f, 1.0f, 9.0f, 5.0f})
        list.Add({.Mesh = mesh.Get(), .Material = glass.Get()}, std::array{Numbered(static_cast<int>(z))}, 0,
                 {0, 0, z});
    list.Finish();

    std::vector<int> seen;
    for (const auto& batch : list.Batches())
        for (const int z : NumbersOf(list, batch)) seen.push_back(z);
    EXPECT_EQ(seen, (std::vector{9, 9, 5, 3, 1}));

    DrawList copy;
    copy.Begin(list.ViewPosition(), list.ViewRotation());
    copy.AddFrom(list, 0, list.AddedCount());
    copy.Finish();
    ASSERT_EQ(copy.Batches().size(), list.Batches().size());
    for (std::size_t index = 0; index < copy.Batches().size(); ++index)
        EXPECT_EQ(NumbersOf(copy, copy.Batches()[index]), NumbersOf(list, list.Batches()[index]));
}

TEST_F(DrawListTest, TakenAndOwnAdditionsKeepTheirCopiesInArrivalOrder) {
    const auto material = Instantiate(Material::Default("Unlit"));
    const DrawState state{.Mesh = Mesh::Quad().Get(), .Material = material.Get()};
    DrawList list;
    list.Begin({}, Quaternion::Identity());
    list.Add(state, std::array{Numbered(1), Numbered(2)}, 0, {});
    list.Add(state, std::array{Numbered(3)}, 0, {});
    list.Add(state, std::array{Numbered(4), Numbered(5), Numbered(6)}, 0, {});
    list.Finish();

    // Own copies sit between taken ones, at places in their own store that differ from those in the other.
    DrawList mixed;
    mixed.Begin(list.ViewPosition(), list.ViewRotation());
    mixed.Add(state, std::array{Numbered(10)}, 0, {});
    mixed.AddFrom(list, 2, 3);
    mixed.Add(state, std::array{Numbered(11), Numbered(12)}, 0, {});
    mixed.AddFrom(list, 0, 2);
    mixed.Finish();
    ASSERT_EQ(mixed.Batches().size(), 1u);
    EXPECT_EQ(NumbersOf(mixed, mixed.Batches()[0]), (std::vector{10, 4, 5, 6, 11, 12, 1, 2, 3}));
}

}  // namespace
}  // namespace Tavo
