#include "framework/runtime/reflection/ReflectionUtil.h"

#include "framework/runtime/reflection/ObjectUtil.h"
#include "framework/runtime/reflection/SerializeUtil.h"
#include "framework/runtime/reflection/TypeReference.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Util::Stable {

struct Animal : Object {
    float Weight = 2.5f;
    static inline int Herd = 0;

    static void Describe(TypeBuilder<Animal>& type) {
        type.Attribute(SerializableAttribute())
            .Field("Weight", &Animal::Weight)
            .StaticField("Herd", &Herd)
            .Property(
                "Mass", [](Animal& self) { return self.Weight; }, [](Animal& self, float mass) { self.Weight = mass; });
    }
};

struct Goat : Animal {};

TEST(TypeReference, FollowsItsNamesButOutlastsAnUnknownAssembly) {
    Reflection::TypeReference reference = TypeOf<Goat>();
    EXPECT_EQ(reference.Type(), &TypeOf<Goat>());
    reference.TypeName = "Goat";
    EXPECT_EQ(reference.Type(), nullptr);
    reference.TypeName = "Tavo.Util.Stable.Animal";
    EXPECT_EQ(reference.Type(), &TypeOf<Animal>());
    reference.AssemblyName = "Elsewhere";
    EXPECT_EQ(reference.Type(), &TypeOf<Animal>());
    EXPECT_EQ(reference.Assembly(), nullptr);
}

TEST(ReflectionUtil, FindsClassesAndMembers) {
    using namespace ReflectionUtil;
    const auto goat = MakeShared<Goat>();
    EXPECT_THAT(GetSubClasses(TypeOf<Animal>()), testing::ElementsAre(&TypeOf<Goat>()));
    EXPECT_EQ(GetClassesInNamespace("il.Stab").Count(), 2);
    EXPECT_THAT(GetAllStaticFields(TypeOf<Animal>()), testing::ElementsAre(TypeOf<Animal>().FindField("Herd")));
    EXPECT_TRUE(SetValue(goat, "Mass", 3.5f));
    EXPECT_FALSE(SetValue(goat, "Weight", 1.0f));
    EXPECT_EQ(GetValue<int>(goat, "Mass"), 4);
    EXPECT_EQ(GetValue<int>(goat, "mass"), 0);
    EXPECT_THAT(std::string(GetCurrentMethod()), testing::HasSubstr("FindsClassesAndMembers"));
}

TEST(SerializeUtil, ReadsBackOnlyTheClassAskedFor) {
    const Testing::TempFolder temp;
    const auto animal = MakeShared<Animal>();
    animal->Weight = 7;
    SerializeUtil::SerializaBinary(temp.Path() / "animal", ObjectUtil::DeepCopy(animal));
    EXPECT_EQ(SerializeUtil::DeserializenBinary<Animal>(temp.Path() / "animal")->Weight, 7);
    EXPECT_FALSE(SerializeUtil::DeserializenBinary<Goat>(temp.Path() / "animal"));
    EXPECT_THROW(SerializeUtil::DeserializenBinary<Goat>(temp.Path() / "none"), IOError);
}

}  // namespace Tavo::Util::Stable
