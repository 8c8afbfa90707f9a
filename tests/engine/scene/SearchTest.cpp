#include "engine/scene/Script.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;

namespace {

/// An interface that sits after the component in its classes' bases, so that a cast to it moves the pointer.
struct Marked {
    virtual ~Marked() = default;
    virtual int Mark() const = 0;
};

struct Plain : Script {
    static void Describe(TypeBuilder<Plain>& type) { type.Base<Script>(); }
};

struct MarkedTwo : Script, Marked {
    int Mark() const override { return 2; }
    static void Describe(TypeBuilder<MarkedTwo>& type) { type.Base<Script>(); }
};

struct MarkedThree : Script, Marked {
    double Padding[3] = {};
    int Mark() const override { return 3; }
    static void Describe(TypeBuilder<MarkedThree>& type) { type.Base<Script>(); }
};

using Search = Testing::EngineTest;

std::vector<int> MarksOf(const List<Ref<Marked>>& found) {
    std::vector<int> marks;
    for (const auto& marked : found) marks.push_back(marked->Mark());
    return marks;
}

}  // namespace

// A search remembers what each class of component is, so each is asked twice: once to learn and once to remember.
TEST_F(Search, FindsComponentsByInterfaceEachTime) {
    const auto root = Spawn<MarkedThree>("Root");
    const auto child = SceneObject::Create("Child", root->GetTransform());
    child->AddComponent<Plain>();
    child->AddComponent<MarkedTwo>();
    child->AddComponent<MarkedThree>();

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(MarksOf(child->GetComponents<Marked>()), (std::vector{2, 3}));
        EXPECT_EQ(MarksOf(root->GetComponentsInChildren<Marked>()), (std::vector{3, 2, 3}));
        EXPECT_EQ(child->GetComponent<Marked>()->Mark(), 2);
        EXPECT_EQ(child->GetComponent<MarkedThree>().Get(), child->GetComponents<MarkedThree>()[0].Get());
        EXPECT_EQ(child->GetComponentInParent<MarkedThree>()->GetSceneObject(), child);
        EXPECT_FALSE(root->GetComponent<Plain>());
        EXPECT_TRUE(child->GetComponentInChildren<Plain>());
    }
}
