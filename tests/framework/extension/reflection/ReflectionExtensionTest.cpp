/*
 * Checks conversion, member access by name, attribute searches, enum helpers, deep copies and
 * delegate calls. The small classes declared first describe their own members to the reflection
 * system, and the tests then reach those members through text names and type objects. Many cases
 * differ only in what happens on failure: a default with a log entry, a fallback, a null result or
 * an error.
 */
#include "engine/reflect/Registry.h"
#include "framework/extension/flow/ActionExtension.h"
#include "framework/extension/flow/FuncExtension.h"
#include "framework/extension/reflection/AssemblyExtension.h"
#include "framework/extension/reflection/EnumExtension.h"
#include "framework/extension/reflection/InvocationError.h"
#include "framework/extension/reflection/MethodInfoExtension.h"
#include "framework/extension/reflection/ObjectExtension.h"
#include "framework/extension/reflection/TExtension.h"
#include "framework/extension/reflection/TypeExtension.h"
#include "tests/support/LogCapture.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;
using namespace ObjectExtension;

// The values matter to the enum tests: None is negative, which affects its place in the order, and
// Win equals 1 << Gaming.
enum class Phase { None = -1, Ready = 1, Gaming = 4, Win = 16 };
TAVO_ENUM(Phase, None, Ready, Gaming, Win)

struct TagAttribute : Attribute {
    explicit TagAttribute(int number) : Number(number) {}
    int Number;
};

// A template base that carries the tag 9, so that tests can look for attributes on a parent class
// and match a class against a template.
template <class T>
struct Store : Object {
    static void Describe(TypeBuilder<Store>& type) {
        type.Attribute(TagAttribute(9)).Attribute(SerializableAttribute());
    }
};

// Offers one member of each kind the tests need: a field with two tags, a non-public field, a link
// to its own class, a property without a setter, and an instance and a static method.
struct Barn : Store<int> {
    int Hay = 0;
    int Secret = 0;
    Shared<Barn> Next;

    int Bales() const { return Hay / 10; }
    // The check comes before the subtraction, so a refused call leaves Hay as it was.
    int Take(int count) { return count > Hay ? throw OutOfRangeError() : Hay -= count; }
    // Taking the object as its first parameter lets this static method be executed on an instance,
    // as if it were a member.
    static void Fill(Shared<Barn> barn, int count) { barn->Hay = count; }

    static void Describe(TypeBuilder<Barn>& type) {
        type.Base<Store<int>>()
            .Field("Hay", &Barn::Hay, TagAttribute(1), TagAttribute(2))
            .Field("Secret", &Barn::Secret, NonPublicAttribute())
            .Field("Next", &Barn::Next)
            .Property("Bales", &Barn::Bales)
            .Method("Take", &Barn::Take, ParameterNamesAttribute{"count"})
            .StaticMethod("Fill", &Barn::Fill);
    }
};

TEST(ObjectExtension, CastTypeLogsAFailureAndGivesTheDefault) {
    const Testing::LogCapture log;
    // The comma is read as a thousands separator, so "1,5" is 15 as a float, while the integer
    // conversion below rejects the same text.
    EXPECT_EQ(AsFloat("1,5"), 15);
    EXPECT_EQ(CastType<std::string>(nullptr), "");
    EXPECT_TRUE(log.Infos().empty());
    EXPECT_EQ(AsInt("1,5"), 0);
    EXPECT_EQ(AsInt(nullptr), 0);
    EXPECT_FALSE(CastType<Shared<Barn>>(3));
    // The three failures just above are logged; a null that becomes an empty string is not one of
    // them.
    EXPECT_EQ(log.Infos().size(), 3);
}

TEST(ObjectExtension, ConvertToRaisesOrFallsBack) {
    // Names are matched here without regard to case, unlike in EnumExtension::FromString.
    EXPECT_EQ(ConvertTo<Phase>("win"), Phase::Win);
    // An enum value is not converted to a number here, so the fallback is returned. Without a
    // fallback, text that is no number raises an error.
    EXPECT_EQ(ConvertTo<int>(Phase::Win, 7), 7);
    EXPECT_EQ(ConvertTo<int>(nullptr, 7), 7);
    EXPECT_THROW(ConvertTo<int>("many"), FormatError);
}

TEST(ObjectExtension, ReachesMembersByName) {
    const auto barn = MakeShared<Barn>();
    SetField(barn, "Hay", 35);
    // These flags leave out the non-public field, so the call changes nothing and Secret is still
    // 0 below.
    SetField(barn, "Secret", 1, BindingFlags::AllPublic);
    // Bales has no setter and the call is ignored: after Take(5) it is still worked out from Hay,
    // 30 / 10 = 3.
    SetProperty(barn, "Bales", 1);
    EXPECT_EQ(InvokeMethod(barn, "Take", {5}).As<int>(), 30);
    EXPECT_EQ(GetProperty(barn, "Bales").As<int>(), 3);
    EXPECT_EQ(GetField(barn, "Secret").As<int>(), 0);
    EXPECT_TRUE(InvokeMethod(barn, "Burn").IsNull());
    // The method's own OutOfRangeError reaches the caller as an InvocationError.
    EXPECT_THROW(InvokeMethod(barn, "Take", {99}), InvocationError);
    EXPECT_THROW(GetField(nullptr, "Hay"), NullReferenceError);

    MethodInfoExtension::Execute(*GetMethod(barn, "Fill"), barn, {8});
    EXPECT_EQ(barn->Hay, 8);
    EXPECT_EQ(MethodInfoExtension::GetSignature(GetMethod(barn, "Take")), "public Int32 Take(Int32 count)");
}

TEST(ObjectExtension, CopiesPublicMembersBetweenObjectsOfOneClass) {
    const auto source = MakeShared<Barn>();
    const auto copy = MakeShared<Barn>();
    source->Hay = source->Secret = 4;
    // The name given is a field to leave out, not the one to copy.
    CopyFieldsFrom(copy, source, "Hay");
    EXPECT_EQ(copy->Hay, 0);
    CopyPropertiesAndFieldsFrom(copy, source);
    EXPECT_EQ(std::pair(copy->Hay, copy->Secret), std::pair(4, 0));
    // Even a base class of the source is refused: both objects must have the same class.
    EXPECT_THROW(CopyFieldsFrom(MakeShared<Store<int>>(), source), ArgumentError);
}

TEST(TypeExtension, FindsAttributes) {
    const Type& barn = TypeOf<Barn>();
    const FieldInfo* hay = barn.FindField("Hay");
    EXPECT_THAT(GetFieldsWithAttribute<TagAttribute>(MakeShared<Barn>()), ElementsAre(hay));
    const auto none =
        TypeExtension::GetFieldsWithAttribute<TagAttribute>(barn, [](auto& tag) { return tag.Number > 2; });
    // Neither tag, 1 or 2, passes the filter, yet the field stays in the result with an empty
    // list. Look at the list, not at the key, to see whether anything matched.
    EXPECT_TRUE(none.Count() == 1 && none[hay].IsEmpty());
    EXPECT_EQ(GetAttribute<TagAttribute>(barn)->Number, 9);
    // The tag sits on the base class, so it is missed when inherited attributes are excluded.
    EXPECT_FALSE(GetAttribute<TagAttribute>(barn, false));
    EXPECT_THAT(TypeExtension::GetDefinedTypes(TypeOf<TagAttribute>()),
                testing::UnorderedElementsAre(&barn, &TypeOf<Store<int>>()));
    EXPECT_TRUE(AssemblyExtension::GetTypesWithAttribute<TagAttribute>(Assembly::Program()).Contains(&barn));
}

TEST(TypeExtension, ClassifiesTypes) {
    using namespace TypeExtension;
    // Subtypes can be found only among registered types, so this must come before the query for
    // the test to work on its own.
    Registry::Register<Barn>();
    EXPECT_THAT(GetSubTypes(TypeOf<Store<int>>()), ElementsAre(&TypeOf<Barn>()));
    EXPECT_TRUE(IsAssignableToGenericType<Store>(TypeOf<Barn>()));
    EXPECT_FALSE(IsAssignableToGenericType<List>(TypeOf<Barn>()));
    EXPECT_TRUE(IsNumericType(TypeOf<std::optional<int>>()));
    EXPECT_FALSE(IsNullableType(TypeOf<std::optional<int>>()));
    // For a dictionary the element type is that of its values, and a string does not count as a
    // sequence.
    EXPECT_EQ(GetEnumerableElementType(&TypeOf<Dictionary<std::string, int>>()), &TypeOf<int>());
    EXPECT_EQ(GetEnumerableElementType(&TypeOf<std::string>()), nullptr);
}

TEST(EnumExtension, WorksOnMasksPositionsAndNames) {
    using namespace EnumExtension;
    using enum Phase;
    EXPECT_EQ(ClearFlag(SetFlags(Ready, {Gaming, Win}), Gaming), Phase{17});
    // The second value acts as a bit position and not as a mask: bit 4 is worth 16, which is Win,
    // while Gaming (4) does not have that bit.
    EXPECT_TRUE(ContainsFlag(Win, Gaming));
    EXPECT_FALSE(ContainsFlag(Gaming, Gaming));
    EXPECT_EQ(FromString(Ready, "Win"), Win);
    // Case matters here, and a name that is not found gives 0, not the value passed first, which
    // just selects the enum.
    EXPECT_EQ(FromString(Ready, "win"), Phase{0});
    // None comes last because the order is by unsigned value: 1, 4, 16, then -1. As a single byte,
    // 255 has the same bits as -1; as an int it does not.
    EXPECT_EQ(EnumIndex(Ready, -1), 3);
    EXPECT_EQ(EnumIndex(Ready, std::uint8_t{255}), 3);
    EXPECT_EQ(EnumIndex(Ready, 255), -1);
}

TEST(TExtension, DeepCopyKeepsACycleWithinTheCopy) {
    const auto barn = MakeShared<Barn>();
    barn->Next = barn;
    const Shared<Barn> copy = TExtension::DeepCopy(barn);
    EXPECT_TRUE(copy != barn && copy->Next == copy);
    // Each object holds a shared reference to itself, so neither would be freed unless the cycles
    // were broken here.
    barn->Next = copy->Next = nullptr;
}

TEST(DelegateExtensions, RunInOrder) {
    // The first function runs first: (3 + 1) * 2 is 8, where the other order would give 7.
    EXPECT_EQ(Compose([](int x) { return x + 1; }, [](int x) { return x * 2; })(3), 8);
    int sum = 0;
    const std::function<void(int)> add = [&](int amount) { sum += amount; };
    EXPECT_THROW(Invoke(List<std::function<void(int)>>{add, add, nullptr, add}, 2), NullReferenceError);
    // Two calls had added 2 each before the empty entry raised the error, and the one after it
    // never ran.
    EXPECT_EQ(sum, 4);
}

}  // namespace
}  // namespace Tavo::Extension
