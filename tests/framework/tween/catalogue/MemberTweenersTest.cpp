/*
 * Tweens component members that are found by name through reflection. Dials offers a field for
 * each kind of value, and Check drives that field in three ways, by an authored property tweener,
 * by an authored event and from code, and expects the same final value from each. The other tests
 * cover where a property tweener starts, what it does with a value of the wrong type, and how
 * Reset treats listeners.
 */
#include "engine/reflect/Registry.h"
#include "framework/tween/catalogue/members/EventTweeners.h"
#include "framework/tween/catalogue/members/PropertyTweeners.h"
#include "tests/framework/tween/AuthoredTweenTest.h"

namespace Tavo::Testing {
namespace {

/// Has a field of each kind, under the kind's name.
struct Dials : Component {
    bool Flag = false;
    Bounds Box;
    BoundsInt Cells;
    Color Tint;
    float Share = 0;
    int Count = 0;
    Quaternion Turn;
    Rect Area;
    RectInt Tiles;
    std::string Word;
    Vector2 Point;
    Vector2Int Tile;
    Vector3 Place;
    Vector3Int Cell;
    Vector4 Four;

    // The registered names matter, not the C++ ones: Check puts a single word into the tweener's
    // class name and into the member to look up, so the two must match. Float is marked as not
    // public and must be found all the same.
    static void Describe(TypeBuilder<Dials>& type) {
        type.Base<Component>()
            .Field("Boolean", &Dials::Flag)
            .Field("Bounds", &Dials::Box)
            .Field("BoundsInt", &Dials::Cells)
            .Field("Color", &Dials::Tint)
            .Field("Float", &Dials::Share, NonPublicAttribute{})
            .Field("Integer", &Dials::Count)
            .Field("Quaternion", &Dials::Turn)
            .Field("Rect", &Dials::Area)
            .Field("RectInt", &Dials::Tiles)
            .Field("String", &Dials::Word)
            .Field("Vector2", &Dials::Point)
            .Field("Vector2Int", &Dials::Tile)
            .Field("Vector3", &Dials::Place)
            .Field("Vector3Int", &Dials::Cell)
            .Field("Vector4", &Dials::Four);
    }
};

class MemberTweenersTest : public AuthoredTweenTest {
protected:
    MemberTweenersTest() { Registry::Register<Dials>(); }

    template <class T>
    void Check(const char* kind, const char* toText, const T& to) {
        SCOPED_TRACE(kind);
        // Doubled braces come out as single ones, and {0} is used twice. Float with 2.5 gives
        // Class: TweenPropertyFloat, To: 2.5 and Property: Float.
        const auto byName = Author(
            "Dials:",
            fmt::format("{{ Class: TweenProperty{0}, Target: '.:Dials', To: {1}, PropertyData: {{ Property: {0} }} }}",
                        kind, toText));
        // The event names the field where a method could stand, and the tweener hands it each
        // value.
        const auto byEvent = Author(
            "Dials:",
            fmt::format("{{ Class: TweenEngineEvent{0}, To: {1}, Event: [{{ Target: '.:Dials', Method: {0} }}] }}",
                        kind, toText));
        const auto byCode = Spawn<Dials>();
        Velora::Property(byCode, kind, to, 1);
        // Five quarters run past the end of the one-second tween, so the target itself is compared
        // and not a value on the way.
        RunQuarters(5);
        // The fields are read by name and compared as text, so one line serves every kind without
        // needing the field's C++ type.
        for (const auto& dials :
             {byName->template GetComponent<Dials>(), byEvent->template GetComponent<Dials>(), byCode})
            EXPECT_EQ(TypeOf<Dials>().FindField(kind)->Get(*dials).ToString(), Value(to).ToString());
    }
};

TEST_F(MemberTweenersTest, EveryKindReachesAFieldByNameAndByEvent) {
    Check("Boolean", "true", true);
    Check("Bounds", "[[1, 2, 3], [0, 0, 0]]", Bounds({1, 2, 3}, {}));
    Check("BoundsInt", "[[1, 2, 3], [4, 5, 6]]", BoundsInt{{1, 2, 3}, {4, 5, 6}});
    Check("Color", "[1, 0.5, 0, 1]", Color(1, 0.5f, 0));
    Check("Float", "2.5", 2.5f);
    Check("Integer", "7", 7);
    Check("Quaternion", "[0, 90, 0]", Quaternion::Euler(0, 90, 0));
    Check("Rect", "[1, 2, 3, 4]", Rect{1, 2, 3, 4});
    Check("RectInt", "[1, 2, 3, 4]", RectInt{1, 2, 3, 4});
    // A bare literal would make T an array of characters; the conversion gives Check the type of
    // the field.
    Check("String", "hay", std::string("hay"));
    Check("Vector2", "[1, 2]", Vector2(1, 2));
    Check("Vector2Int", "[1, 2]", Vector2Int{1, 2});
    Check("Vector3", "[1, 2, 3]", Vector3(1, 2, 3));
    Check("Vector3Int", "[1, 2, 3]", Vector3Int{1, 2, 3});
    Check("Vector4", "[1, 2, 3, 4]", Vector4{1, 2, 3, 4});
}

TEST_F(MemberTweenersTest, APropertyTweenerStartsFromTheMemberAndRefusesAnotherType) {
    const auto dials = Spawn<Dials>();
    dials->Share = 3;
    // With no start given, the tween begins at the field's 3 and is at 4 half way to 5.
    Velora::ComponentExtension::TweenProperty(dials, "Float", 5.0f, 1);
    Velora::Property(dials, "String", "ABCD", "WXYZ", 1);
    // A name that no field has must not keep the two tweens above from working.
    Velora::Property(dials, "Missing", 5.0f, 1);
    StopHalfway();
    EXPECT_EQ(dials->Share, 4);
    EXPECT_EQ(dials->Word, "WXAB");

    // Whole numbers make this an integer tween, which a float field refuses: an error is logged
    // and the field keeps its 4.
    Velora::Property(dials, "Float", 0, 9, 1);
    StopHalfway();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Float holds")));
    EXPECT_EQ(dials->Share, 4);
}

TEST_F(MemberTweenersTest, ResetDropsAnEventsAddedListeners) {
    const auto tweener = Velora::Create<Velora::TweenEngineEventFloat>();
    List<float> heard;
    tweener->Event.AddListener([&](float value) { heard.Add(value); });
    // Sampling at a quarter sends 0.25 to the listener. The 1 set after Reset must not arrive, so
    // the list keeps a single entry.
    tweener->Animation->Sample(0.25f);
    tweener->Reset();
    tweener->SetValue(1);
    EXPECT_EQ(heard, List<float>{0.25f});
}

}  // namespace
}  // namespace Tavo::Testing
