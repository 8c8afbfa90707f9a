/*
 * Tests a tree of notification flags whose keys are paths with dots, and the red dots that display
 * it. Leaves hold the flags, either in the key-value store or behind a getter and setter, while an
 * inner node derives its state and count from the leaves below. A change to a leaf travels up to
 * its ancestors, and a change to an inner node goes down to the leaves first. Dots follow their
 * node while enabled, and clicking a dot's button clears that node.
 */
#include "engine/platform/store/KeyValueStore.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/addons/AddonsTypes.h"
#include "framework/addons/notify/Pellum.h"
#include "framework/addons/notify/PellumManager.h"
#include "framework/addons/notify/samples/BtnWithRedPoint.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::Notify {
namespace {

using testing::ElementsAre;

struct NotifyDots : Testing::InterfaceTest {
    NotifyDots() { RegisterAddonsTypes(); }

    /// A leaf whose flag lives in the test.
    Shared<NotifyNode> Leaf(const std::string& key, bool initial = false) {
        // The node's callbacks keep a reference to this flag, so Flags is a deque: adding at the
        // end does not move the elements already there.
        bool& flag = Flags.emplace_back(initial);
        return Pellum::GetNode(
            key, [&flag](bool active) { flag = active; }, [&flag] { return flag; });
    }

    /// A dot with a count label, on a button that clears it.
    Ref<Sample::Notify::RedPoint> Dot(const std::string& key, Rect area) {
        const auto button = SpawnAt<Image>(Canvas, area, key)->GetSceneObject();
        // The button stays inactive until the components are in place, so that the dot is not
        // enabled before it has its key, target and label.
        button->SetActive(false);
        const auto dot = button->AddComponent<Sample::Notify::RedPoint>();
        dot->Key = key;
        dot->Target = SceneObject::Create("Dot", button->GetTransform());
        dot->TextCount = SceneObject::Create("Count", button->GetTransform())->AddComponent<Text>();
        button->AddComponent<Button>();
        button->AddComponent<Sample::Notify::BtnWithRedPoint>()->RedPoint = dot;
        button->SetActive(true);
        return dot;
    }

    // Gives a dash for a hidden dot, the count for a lit one, and a question mark if the dot is
    // lit while its label is disabled.
    static std::string Shown(Ref<Sample::Notify::RedPoint> dot) {
        if (!dot->Target->ActiveSelf()) return "-";
        return dot->TextCount->Enabled() ? dot->TextCount->Content() : "?";
    }

    std::deque<bool> Flags;
    const Ref<Transform> Canvas = SpawnCanvas();
};

TEST_F(NotifyDots, KeysSplitAtEveryDot) {
    struct Case {
        const char* Key;
        std::optional<std::string> ParentKey;
        int Deep;
    };
    // The third key repeats its last part. Its parent must come from cutting at the last dot,
    // since removing the text "Item" wherever it occurs would spoil the parent as well.
    for (const auto& [key, parent, deep] : {Case{"Main.Item.Item01", "Main.Item", 3}, Case{"Main", std::nullopt, 1},
                                            Case{"Main.Item.Item", "Main.Item", 3}}) {
        NotifyNode node;
        node.Init(key);
        EXPECT_EQ(node.ParentKey, parent) << key;
        EXPECT_EQ(node.PathDeep(), deep) << key;
    }
    NotifyNode node;
    node.Init("Main.Item.Item01");
    EXPECT_THAT(node.KeyPath, ElementsAre("Main", "Item", "Item01"));
}

TEST_F(NotifyDots, ALeafMakesItsAncestorsAndLinksBelowThem) {
    const auto leaf = Pellum::GetNode("Main.Item.Item01");
    EXPECT_EQ(Pellum::GetNode("Main.Item.Item01"), leaf);
    // Asking for a leaf creates it first and then its ancestors upwards, which is the order the
    // keys come in. Only the topmost node is listed as a root.
    EXPECT_THAT(Pellum::NodeDic().Keys(), ElementsAre("Main.Item.Item01", "Main.Item", "Main"));
    EXPECT_THAT(Pellum::RootDic().Keys(), ElementsAre("Main"));

    const auto main = Pellum::GetNode("Main");
    const auto item = Pellum::GetNode("Main.Item");
    EXPECT_TRUE(main->IsRoot() && !main->IsLeaf());
    EXPECT_THAT(item->Children, ElementsAre(leaf));
    EXPECT_THAT(item->Parents, ElementsAre(Ref<NotifyNode>(main.Get())));
    EXPECT_TRUE(leaf->IsLeaf() && !leaf->IsRoot());

    Pellum::GetNode("Main.Item.Item02");
    EXPECT_EQ(main->Children.Count(), 1) << "the second leaf stops at a link that exists";
    EXPECT_EQ(item->Children.Count(), 2);
    // GetNode returns a node that exists, whereas CreateNode refuses a key already in use.
    EXPECT_THROW(Pellum::CreateNode("Main.Item"), ArgumentError);

    // Removing the middle node cuts the links on both sides: Main is left without children and the
    // leaf without parents, though both nodes live on.
    Pellum::RemoveNode("Main.Item");
    EXPECT_TRUE(main->IsLeaf());
    EXPECT_TRUE(leaf->Parents.IsEmpty());
    EXPECT_FALSE(Pellum::NodeDic().ContainsKey("Main.Item"));
}

TEST_F(NotifyDots, TheDefaultFlagIsStoredUnderItsKey) {
    KeyValueStore::SetInt("Pellum_Main.Mail", 2);
    const auto mail = Pellum::GetNode("Main.Mail");
    EXPECT_FALSE(mail->GetNotify()) << "only 1 counts as set";
    KeyValueStore::SetInt("Pellum_Main.Mail", 1);
    EXPECT_TRUE(mail->GetNotify());

    mail->SetNotify(false);
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(KeyValueStore::GetInt("Pellum_Main.Mail", -1), 0);
    const auto custom = Leaf("Main.Skill");
    custom->SetNotify(true);
    // A node with its own getter and setter leaves the store alone.
    EXPECT_FALSE(KeyValueStore::HasKey("Pellum_Main.Skill"));
}

TEST_F(NotifyDots, AnInnerNodeHandsItsValueToEveryLeaf) {
    const auto a = Leaf("Bag.A", true);
    const auto b = Leaf("Bag.B", true);
    Leaf("Bag.C");
    const auto bag = Pellum::GetNode("Bag");
    EXPECT_TRUE(bag->GetNotify());
    // The count is the number of lit leaves, here A and B.
    EXPECT_EQ(bag->GetNotifyCount(), 2);

    std::string heard;
    for (const auto& [node, name] : {std::pair{bag, "bag"}, {a, "a"}}) {
        // Both nodes write to one string, so the test sees the order of the events as well as
        // their number.
        node->OnActive += [&heard, name] { heard += std::string("+") + name; };
        node->OnDeActive += [&heard, name] { heard += std::string("-") + name; };
    }
    a->SetNotify(true);
    EXPECT_EQ(heard, "") << "a leaf that is set already";

    bag->SetNotify(false);
    // The leaf reports before its parent, and the bag reports once although two of its leaves went
    // out.
    EXPECT_EQ(heard, "-a-bag");
    EXPECT_FALSE(bag->GetNotify());
    EXPECT_EQ(bag->GetNotifyCount(), 0);
    EXPECT_THAT(Flags, ElementsAre(false, false, false));

    b->SetNotify(true);
    EXPECT_EQ(heard, "-a-bag+bag") << "the bag lights with its leaf";
}

// The four letters stand for main, items, first and second. Lighting Item01 gives 111-, and Item02
// then raises both ancestors to 2. Clicking the first dot clears one leaf, while clicking the
// items dot clears all that is left below it.
TEST_F(NotifyDots, DotsLightAndClearAlongTheirTree) {
    Leaf("Main.Item.Item01");
    Leaf("Main.Item.Item02");
    // The buttons lie side by side without overlapping, so a click reaches only the one it is
    // meant for.
    const auto main = Dot("Main", {0, 0, 100, 100});
    const auto items = Dot("Main.Item", {100, 0, 100, 100});
    const auto first = Dot("Main.Item.Item01", {200, 0, 100, 100});
    const auto second = Dot("Main.Item.Item02", {300, 0, 100, 100});
    const auto all = [&] { return Shown(main) + Shown(items) + Shown(first) + Shown(second); };
    EXPECT_EQ(all(), "----");

    first->SetNotify(true);
    EXPECT_EQ(all(), "111-");
    second->SetNotify(true);
    EXPECT_EQ(all(), "2211") << "the counts above move on";

    Click(first->GetSceneObject());
    EXPECT_EQ(all(), "11-1");
    Click(items->GetSceneObject());
    EXPECT_EQ(all(), "----");

    // The leaf changes while the main dot is disabled, so its new count can only come from a fresh
    // look at the node on enabling.
    main->GetSceneObject()->SetActive(false);
    first->SetNotify(true);
    main->GetSceneObject()->SetActive(true);
    EXPECT_EQ(all(), "111-") << "a view looks again when it is enabled";
}

TEST_F(NotifyDots, AnItemsDotFollowsTheItem) {
    // The tree is built before the items. The first item therefore finds a finished node, while
    // the second brings a node whose setter writes its IsNew flag.
    Sample::Notify::RedPointTreeCreator::Init();
    const auto item = MakeShared<Sample::Notify::ItemData>();
    item->Init(1);
    EXPECT_EQ(item->NotifyNode, Pellum::GetNode("Main.Item.Item01")) << "the tree made it with the stored flag";

    const auto other = MakeShared<Sample::Notify::ItemData>();
    other->Init(2);
    other->NotifyNode->SetNotify(true);
    EXPECT_TRUE(other->IsNew);
    // Only the second item is lit, so the root counts one.
    EXPECT_EQ(Pellum::GetNode("Main")->GetNotifyCount(), 1);
}

TEST_F(NotifyDots, TheUpdateListSkipsKeysInsideListedOnes) {
    const auto manager = Spawn<PellumManager>();
    manager->AddUpdateNode(Pellum::GetNode("Main.Item.Item01"));
    manager->AddUpdateNode(Pellum::GetNode("Main.Item"));
    manager->AddUpdateNode(Pellum::GetNode("Main.Item.Item01"));
    manager->AddUpdateNode(Pellum::GetNode("Side"));
    // The three additions on the Main.Item branch, one of them a repeat, come down to a single
    // entry. Side shares no path with them and makes the second.
    EXPECT_EQ(manager->UpdateNodeList.Count(), 2);
}

}  // namespace
}  // namespace Tavo::Notify
