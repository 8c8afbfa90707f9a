/*
 * Checks the reflection layer from single values up to whole object graphs. Shed and Barn describe
 * their members to a TypeBuilder; the tests then find those members by name, read, write and call
 * them through Value, and let Cloner walk the stored ones. Barn puts Shed behind another
 * polymorphic base, so any access that forgets to adjust the object pointer reads the wrong
 * memory.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/maths/Vector3.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/Registry.h"

using namespace Tavo;
using testing::ElementsAre;

namespace {

// The numbers are negative and far apart, so they cannot serve as positions in a table of names. A
// number without a name, such as 7, is still a valid Crop and prints as digits.
enum class Crop { None = -1, Wheat = 10, Corn = 999999 };
TAVO_ENUM(Crop, None, Wheat, Corn)

struct PriceAttribute : Attribute {
    explicit PriceAttribute(int coins) : Coins(coins) {}
    int Coins;
};

struct Tagged {
    virtual ~Tagged() = default;
    virtual int Tag() const { return 1; }
};

struct Shed : Object {
    std::string Name;
    Ref<Shed> Neighbour;
    int Visits = 0;

    int Sum(int a, float b) const { return a + static_cast<int>(b); }
    // Takes the argument span as it comes, with no fixed parameter list, so it shows how many
    // values Invoke really passed on.
    int CountOf(Arguments arguments) { return static_cast<int>(arguments.size()); }

    static void Describe(TypeBuilder<Shed>& type) {
        type.Field("Name", &Shed::Name, PriceAttribute{3})
            .Field("Neighbour", &Shed::Neighbour)
            .Field("Visits", &Shed::Visits, NonSerializedAttribute{})
            .Method("Sum", &Shed::Sum, ParameterNamesAttribute{"a", "b"})
            .Method("CountOf", &Shed::CountOf);
    }
};

// The base does not lie at the start of the object.
struct Barn : Tagged, Shed {
    List<Shared<Shed>> Annexes;
    Dictionary<Crop, Vector3> Heaps;
    std::optional<int> Limit;
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }

    static void Describe(TypeBuilder<Barn>& type) {
        type.Base<Shed>()
            .Field("Annexes", &Barn::Annexes)
            .Field("Heaps", &Barn::Heaps)
            .Field("Limit", &Barn::Limit)
            .StoredProperty("Height", &Barn::Height, &Barn::SetHeight)
            .Property("IsTall", [](const Barn& barn) { return barn._height > 5; });
    }

private:
    float _height = 0;
};

// Has no Describe of its own and inherits Barn's, yet it must count as a type of its own with its
// own name.
struct RedBarn : Barn {};

template <class TMembers>
std::vector<std::string> NamesOf(const TMembers& members) {
    std::vector<std::string> names;
    for (const auto* member : members) names.push_back(member->Name());
    return names;
}

}  // namespace

TEST(Value, HasATextFormAndCompareByTypeAndContent) {
    // Some texts repeat on purpose: -3 and -3.0 differ only in type, and the two lists only in
    // content, so equality cannot rest on the text.
    const std::pair<Value, const char*> cases[] = {{Value(), ""},
                                                   {true, "True"},
                                                   {-3, "-3"},
                                                   {1.5f, "1.5"},
                                                   {"hay", "hay"},
                                                   {Crop::Corn, "Corn"},
                                                   {Crop(7), "7"},
                                                   {Decimal(12), "12"},
                                                   {TypeOf<int>(), "Int32"},
                                                   {-3.0, "-3"},
                                                   {List<int>{1}, "List<Int32>"},
                                                   {List<int>{2}, "List<Int32>"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
        EXPECT_EQ(Value(value).Hash(), value.Hash());
        // Each case is compared with every case, itself included, and may equal only the one at
        // its own address.
        for (const auto& other : cases) EXPECT_EQ(value == other.first, &value == &other.first) << text;
    }
}

TEST(Value, UnboxingWidensButNeverLosesOrParses) {
    EXPECT_EQ(Value(3).As<float>(), 3.0f);
    EXPECT_EQ(Value(200).As<std::uint8_t>(), 200);
    EXPECT_EQ(Value().As<std::optional<int>>(), std::nullopt);
    EXPECT_THAT(Value(List<Value>{1, 2}).As<List<double>>(), ElementsAre(1.0, 2.0));
    // Each of these fails for its own reason: null, text, a float even though it is whole, below
    // 0, above 255, and an enum even though its 10 would fit.
    for (const Value& value : List<Value>{Value(), "3", 3.0f, -1, 256, Crop::Wheat})
        EXPECT_THROW(value.As<std::uint8_t>(), InvalidCastError) << value.ToString();
}

TEST(Value, KeepsASharedAliveButNotARef) {
    auto barn = MakeShared<RedBarn>();
    const Value weak = barn.Get();
    // Once barn is cleared, this is the only owner left. It holds the object as a Shed, yet it
    // still equals the Ref taken as a RedBarn.
    Value strong = Shared<Shed>(barn);
    barn = nullptr;
    EXPECT_TRUE(weak == strong);
    EXPECT_EQ(weak.GetType().Name(), "RedBarn");
    // A cast from Shed's side of the object across to Tagged: the virtual call gives 1 only if the
    // pointer was moved to the right base.
    EXPECT_EQ(weak.As<Ref<Tagged>>()->Tag(), 1);
    EXPECT_THROW(strong.As<Ref<Attribute>>(), InvalidCastError);

    // Overwriting the value drops the last owner, so the Ref turns null. A null then unboxes to an
    // empty Shared instead of throwing.
    strong = 1;
    EXPECT_TRUE(weak.IsNull());
    EXPECT_FALSE(weak.As<Shared<Barn>>());
}

TEST(Type, ListsOwnMembersFirstAndStoredOnesFromTheBaseOn) {
    const Type& type = TypeOf<RedBarn>();
    EXPECT_EQ(Registry::Find("RedBarn", &TypeOf<Shed>()), &type);
    EXPECT_EQ(Registry::Find("Shed", &type), nullptr);
    // Fields include the unserialized Visits but no properties. Stored members leave Visits out,
    // take in the stored property Height but not the computed IsTall, and start with the base.
    EXPECT_THAT(NamesOf(type.Fields()), ElementsAre("Annexes", "Heaps", "Limit", "Name", "Neighbour", "Visits"));
    EXPECT_THAT(NamesOf(type.StoredMembers()), ElementsAre("Name", "Neighbour", "Annexes", "Heaps", "Limit", "Height"));
    EXPECT_EQ(type.FindField("Name")->FindAttribute<PriceAttribute>()->Coins, 3);
    EXPECT_EQ(TypeOf<Crop>().FromInteger(TypeOf<Crop>().FindEnumerator("None")->Number).As<Crop>(), Crop::None);
}

TEST(Type, MembersAreReadWrittenAndCalledByName) {
    const auto barn = TypeOf<RedBarn>().Create().As<Shared<Barn>>();
    const Type& type = barn->GetType();
    type.FindField("Name")->Set(*barn, "old");
    type.FindProperty("Height")->Set(*barn, 6);
    // In gives access to the dictionary inside the barn itself, so the entry added and set here
    // must show up in barn->Heaps without being written back.
    type.FindField("Heaps")->In(*barn).AddEntry(Crop::Corn).Set(Vector3::Up());
    EXPECT_EQ(barn->Name, "old");
    EXPECT_EQ(barn->Heaps[Crop::Corn], Vector3::Up());
    EXPECT_TRUE(type.FindProperty("IsTall")->Get(*barn).As<bool>());
    EXPECT_THROW(type.FindProperty("IsTall")->Set(*barn, false), InvalidOperationError);
    EXPECT_THROW(type.FindField("Name")->Set(*barn, 5), InvalidCastError);

    const MethodInfo& sum = *type.FindMethod("Sum");
    EXPECT_EQ(sum.Parameters()[1].Name, "b");
    // The null argument arrives as the int's default, 0, and the int 4 widens to float, so the sum
    // is 0 + 4. Leaving arguments out altogether throws instead.
    EXPECT_EQ(sum.Invoke(*barn, List<Value>{Value(), 4}.Span()).As<int>(), 4);
    EXPECT_THROW(sum.Invoke(*barn), ArgumentError);
    // A single list handed to a method that takes Arguments is spread out, so CountOf sees three
    // values and not one.
    const Value packed = List<Value>{1, "a", 2};
    EXPECT_EQ(type.FindMethod("CountOf")->Invoke(*barn, {&packed, 1}).As<int>(), 3);
}

TEST(Type, ThreadsThatRaceForATypeAllGetItWhole) {
    std::vector<std::jthread> threads;
    // The jthreads join when the vector is destroyed at the end of the test, so every check has
    // run by then.
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { EXPECT_EQ(TypeOf<RedBarn>().Fields().size(), 6u); });
}

TEST(Cloner, CopiesStoredMembersDeeplyAndKeepsInnerSharing) {
    const auto outside = MakeShared<Shed>();
    const auto barn = MakeShared<Barn>();
    // Filled puts the same RedBarn in both places, so the copy must hold one new object twice, not
    // two objects.
    barn->Annexes = List<Shared<Shed>>::Filled(2, MakeShared<RedBarn>());
    // This Ref leads back into the cloned graph and must point at the copy afterwards. The one to
    // outside leads to an object that the barn does not own, so it keeps its target.
    barn->Annexes[0]->Neighbour = barn;
    barn->Neighbour = outside;
    barn->Heaps.Add(Crop::Wheat, {1, 2, 3});
    barn->Limit = 4;
    barn->Visits = 9;
    barn->SetHeight(2);

    const auto copy = Cloner().Clone(*barn).As<Barn>();
    EXPECT_TRUE(copy->Annexes[0].As<RedBarn>());
    EXPECT_TRUE(copy->Annexes[0] != barn->Annexes[0]);
    EXPECT_TRUE(copy->Annexes[0] == copy->Annexes[1]);
    EXPECT_TRUE(copy->Annexes[0]->Neighbour == copy.Get());
    EXPECT_TRUE(copy->Neighbour == outside.Get());
    EXPECT_EQ(copy->Heaps[Crop::Wheat], Vector3(1, 2, 3));
    EXPECT_EQ(copy->Limit, 4);
    EXPECT_EQ(copy->Height(), 2);
    EXPECT_EQ(copy->Visits, 0);
}
