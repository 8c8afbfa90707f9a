/*
 * Exercises the binders that carry data between keys and interface controls, on controls spawned
 * for each test and on one form loaded from a resource folder. Keys are bound through Corvel to
 * lambdas or to the members of a FarmSettings, binders tie those keys to controls, and the tests
 * change one end and read the other. A binder made in code needs a fixed order: an inactive host,
 * then the binder's fields, then activation. A slider's change arrives at once, while a changed
 * variable or member needs a frame to be noticed.
 */
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "framework/binding/BindingTypes.h"
#include "framework/binding/Corvel.h"
#include "framework/binding/components/ControlComponentBinders.h"
#include "framework/binding/components/FormatValueBinder.h"
#include "framework/binding/components/PropertyBinder.h"
#include "framework/binding/richtext/RichTextBinders.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::DataBinding::Fixtures {

// The object behind the form test. Sound starts false, so finding it true after the form opens
// shows that the toggle published its value.
class FarmSettings : public Object {
public:
    std::string FarmName;
    float Volume = 0;
    bool Sound = false;

    static void Describe(TypeBuilder<FarmSettings>& type) {
        // These strings are the names by which Corvel finds the members, so they must match the
        // last argument of the BindBoth and BindTarget calls in the form test.
        type.Field("FarmName", &FarmSettings::FarmName)
            .Field("Volume", &FarmSettings::Volume)
            .Field("Sound", &FarmSettings::Sound);
    }
};

}  // namespace Tavo::DataBinding::Fixtures

namespace Tavo::DataBinding {
namespace {

using Fixtures::FarmSettings;

// Google Test builds a new fixture for every TEST_F, so the constructor's registrations run before
// each test body.
class ComponentBinderTest : public Testing::InterfaceTest {
protected:
    ComponentBinderTest() {
        RegisterBindingTypes();
        Resources::AddFolder("tests/framework/binding");
    }

    // Has to run before Find, which goes through Form.
    void OpenForm() {
        Form = Instantiate(Resources::Load<Transform>("FarmForm"));
        RunFrames();
    }

    // The path is relative to Form and must exist, because the transform found there is used
    // directly.
    template <class T>
    Ref<T> Find(std::string_view path) const {
        return Form->Find(path)->GetComponent<T>();
    }

    /// A binder made in code, whose settings are given before it is first enabled.
    template <class TBinder, class TTarget>
    Ref<TBinder> AddBinder(Ref<TTarget> target, std::string key, DataDirection direction) {
        const auto host = SceneObject::Create("Binder");
        // The inactive host holds back the enabling that AddComponent would otherwise bring. The
        // caller may still set further fields, such as Property or UpdateType, and then activates
        // the host to start the binding.
        host->SetActive(false);
        const auto binder = host->AddComponent<TBinder>();
        binder->Target = target;
        binder->Key = std::move(key);
        binder->Direction = direction;
        return binder;
    }

    /// A new control on a canvas of its own.
    template <class T>
    static Ref<T> Control() {
        return SpawnAt<T>(SpawnCanvas(), Rect(0, 0, 200, 60));
    }

    Ref<Transform> Form;
};

// FarmName is bound both ways, so the member can also drive the controls. Volume and Sound are
// bound as targets and only receive what the slider and the toggle publish.
TEST_F(ComponentBinderTest, TypingReachesTheBoundLabelAndMemberAndTheMemberReachesTheControls) {
    const auto settings = MakeShared<FarmSettings>();
    settings->FarmName = "Farm";
    Corvel::BindBoth("FarmName", settings, "FarmName");
    Corvel::BindTarget("Volume", settings, "Volume");
    Corvel::BindTarget("Sound", settings, "Sound");
    // Opened after the keys are bound, so that values published while the form's binders are being
    // enabled already have a destination.
    OpenForm();
    const auto title = Find<Text>("Title");
    const auto field = Find<InputField>("Field");

    Click(field);
    TypeText("Meadow");
    EXPECT_EQ(title->Content(), "Meadow");
    EXPECT_EQ(settings->FarmName, "Meadow");
    TapKey(KeyCode::Backspace);
    EXPECT_EQ(title->Content(), "Meado");
    EXPECT_EQ(settings->FarmName, "Meado");
    // Clicking away from the field ends the edit before the member is changed from code.
    Click(Vector2(5, 5));

    settings->FarmName = "Oak Hill";
    // A plain string member raises no event, so its new value has to be polled and needs a frame
    // to reach both controls.
    RunFrames(1);
    EXPECT_EQ(field->Content(), "Oak Hill");
    EXPECT_EQ(title->Content(), "Oak Hill");

    const auto slider = Find<Slider>("Volume");
    slider->SetValue(0.25f);  // Event-driven: no frame is needed.
    EXPECT_EQ(settings->Volume, 0.25f);
    EXPECT_EQ(Find<Text>("VolumeLabel")->Content(), "Volume 0.25");

    const Vector2 handle = CentreOf(slider->HandleRect);
    // The drag ends 1000 to the right of the slider's centre, far past its end, so the value must
    // stop at 1 instead of growing with the distance.
    Drag(handle, {CentreOf(slider).X + 1000, handle.Y});
    EXPECT_EQ(settings->Volume, 1);
    EXPECT_EQ(Find<Text>("VolumeLabel")->Content(), "Volume 1.00");

    EXPECT_TRUE(settings->Sound) << "a source publishes its control's value on enabling";
    // The toggle was on when the form opened, so a single click turns it off.
    Click(Find<Toggle>("Sound"));
    EXPECT_FALSE(settings->Sound);
}

/// Writes a value through a run-time binder and reads it back, from the control and through the binder.
template <class TBinder, class TControl, class TValue, class TRead>
void ExpectRoundTrip(Ref<TControl> control, TValue value, TRead read) {
    // No host, key or container is involved: a run-time binder works as soon as Target is set.
    const auto binder = MakeShared<TBinder>();
    binder->Target = control;
    binder->SetValue(value);
    // All callers share these two checks, so the binder's type name is what tells a failure of one
    // from another.
    EXPECT_EQ(read(*control), value) << TypeOf<TBinder>().Name();
    EXPECT_EQ(binder->Value(), value) << TypeOf<TBinder>().Name();
}

TEST_F(ComponentBinderTest, EachRunTimeBinderReadsAndWritesItsControlsMember) {
    const auto sprite = Sprite::Create(MakeShared<Texture2D>(4, 4));
    const List<DropdownOption> options{{"Wheat"}, {"Corn"}};
    const auto dropdown = Control<Dropdown>();

    ExpectRoundTrip<RuntimeCanvasGroupBinder>(Control<CanvasGroup>(), 0.5f, [](auto& c) { return c.Alpha(); });
    // The control's type is deduced from the argument, so the image is passed as a Graphic and its
    // colour is read through that base class.
    ExpectRoundTrip<RuntimeColorBinder>(Ref<Graphic>(Control<Image>()), Color(1, 0, 0, 1),
                                        [](auto& c) { return c.Color(); });
    // The options go in before the value, so that index 1 in the next check has an entry to
    // select. Both checks therefore share one dropdown.
    ExpectRoundTrip<RuntimeDropdownListBinder>(dropdown, options, [](auto& c) { return c.Options(); });
    ExpectRoundTrip<RuntimeDropdownBinder>(dropdown, 1, [](auto& c) { return c.Value(); });
    ExpectRoundTrip<RuntimeImageBinder>(Control<Image>(), sprite, [](auto& c) { return c.Sprite(); });
    ExpectRoundTrip<RuntimeImageFillAmountBinder>(Control<Image>(), 0.25f, [](auto& c) { return c.FillAmount(); });
    ExpectRoundTrip<RuntimeInputDataBinder>(Control<InputField>(), OptionalText("Oak"),
                                            [](auto& c) { return OptionalText(c.Content()); });
    ExpectRoundTrip<RuntimeScrollbarBinder>(Control<Scrollbar>(), 0.75f, [](auto& c) { return c.Value(); });
    ExpectRoundTrip<RuntimeSliderBinder>(Control<Slider>(), 0.5f, [](auto& c) { return c.Value(); });
    ExpectRoundTrip<RuntimeTextBinder>(Control<Text>(), OptionalText("Hay"),
                                       [](auto& c) { return OptionalText(c.Content()); });
    ExpectRoundTrip<RuntimeTextFontSizeBinder>(Control<Text>(), 52, [](auto& c) { return c.FontSize(); });
    ExpectRoundTrip<ToggleDataBinder>(Control<Toggle>(), true, [](auto& c) { return c.IsOn(); });
    ExpectRoundTrip<RuntimeRichTextBinder>(Control<RichText>(), OptionalText("<b>Hay</b>"),
                                           [](auto& c) { return OptionalText(c.Content()); });

    const auto texture = MakeShared<Texture2D>(2, 2);
    // Wrapped as Shared<Texture> so that the value has the base type that the control's Texture()
    // is compared with, not Texture2D.
    ExpectRoundTrip<RuntimeRawImageBinder>(Control<RawImage>(), Shared<Texture>(texture),
                                           [](auto& c) { return c.Texture(); });

    // Missing text does not survive the round trip: nullopt goes in and an empty string comes
    // back. ExpectRoundTrip would compare the result with nullopt, so this case is written out.
    const auto missing = MakeShared<RuntimeTextBinder>();
    missing->Target = Control<Text>();
    missing->SetValue(std::nullopt);
    EXPECT_EQ(missing->Value(), OptionalText("")) << "a label shows missing text as empty";
}

TEST_F(ComponentBinderTest, ADestinationTakesItsKeysValueWhileItIsEnabled) {
    Corvel::BindSource<std::optional<std::string>>("Greeting", [] { return std::string("Hello"); });
    const auto label = SpawnAt<Text>(SpawnCanvas(), Rect(0, 0, 400, 80));
    const auto binder = AddBinder<TextBinder>(label, "Greeting", DataDirection::Target);
    binder->GetSceneObject()->SetActive(true);
    // No frame has run since activation: enabling alone fetches the value of a key that is already
    // bound.
    EXPECT_EQ(label->Content(), "Hello");
    // A destination asks for updates because its source may change silently. The slider source in
    // a later test answers false.
    EXPECT_TRUE(binder->NeedUpdate());
    EXPECT_NE(binder->DataContainer(), nullptr);
}

TEST_F(ComponentBinderTest, AFormatBinderFormatsInTheFrameStepWhateverItsUpdateType) {
    float value = 3.14159f;
    Corvel::BindSource<float>("Pi", [&value] { return value; });
    const auto label = SpawnAt<Text>(SpawnCanvas(), Rect(0, 0, 400, 80));
    const auto binder = AddBinder<TextFormatValueBinder>(label, "Pi", DataDirection::Target);
    // Set on the outer binder only. The inner DataBinder must still report Frame, so the two
    // update types are independent.
    binder->UpdateType = UpdateType::LateFrame;
    binder->GetSceneObject()->SetActive(true);
    EXPECT_EQ(label->Content(), "3.14");
    EXPECT_EQ(binder->DataBinder->UpdateType, UpdateType::Frame);
    // Only the label is rounded to two decimals; the inner binder still gives the full 3.14159.
    EXPECT_EQ(binder->DataBinder->Value(), 3.14159f);
}

// Traces four moments: 0.5 is heard while enabled, 0.75 is missed while disabled, enabling again
// delivers that 0.75, and 1 follows as a normal change. The list begins with 0.5, so the first
// enabling, with the slider at its initial value, adds no entry.
TEST_F(ComponentBinderTest, DisablingStopsFollowingTheControlAndKeepsTheBinderForTheNextEnable) {
    List<float> heard;
    Corvel::BindTarget<float>("Level", [&heard](float value) { heard.Add(value); });
    const auto slider = SpawnAt<Slider>(SpawnCanvas(), Rect(0, 0, 400, 40));
    const auto binder = AddBinder<SliderBinder>(slider, "Level", DataDirection::Source);
    binder->GetSceneObject()->SetActive(true);
    // Kept for comparison after the second enabling, which must use this same inner binder again.
    const auto first = binder->DataBinder;
    EXPECT_FALSE(binder->NeedUpdate());

    slider->SetValue(0.5f);
    binder->SetEnabled(false);
    EXPECT_EQ(binder->DataContainer(), nullptr);
    slider->SetValue(0.75f);
    EXPECT_EQ(heard, (List<float>{0.5f}));
    binder->SetEnabled(true);  // Publishes what changed meanwhile.
    EXPECT_EQ(binder->DataBinder, first);
    slider->SetValue(1);
    EXPECT_EQ(heard, (List<float>{0.5f, 0.75f, 1}));
}

TEST_F(ComponentBinderTest, ARawImageShowsATextureOfADerivedClass) {
    const auto texture = MakeShared<Texture2D>(4, 4);
    // The key carries Shared<Texture2D> while the image takes a Texture, so the value must pass
    // from the derived class to its base and still be the same object.
    Corvel::BindSource<Shared<Texture2D>>("Picture", [texture] { return texture; });
    const auto image = SpawnAt<RawImage>(SpawnCanvas(), Rect(0, 0, 64, 64));
    AddBinder<RawImageBinder>(image, "Picture", DataDirection::Target)->GetSceneObject()->SetActive(true);
    EXPECT_EQ(image->Texture(), texture);
}

TEST_F(ComponentBinderTest, APropertyBinderBindsTheNamedMemberOfItsTarget) {
    int size = 20;
    Corvel::BindSource<int>("Size", [&size] { return size; });
    const auto label = SpawnAt<Text>(SpawnCanvas(), Rect(0, 0, 400, 80));
    // The label is handed over as a plain Component; the binder reaches FontSize through the name
    // in Property, which is set before activation.
    const auto binder = AddBinder<PropertyBinder>(Ref<Component>(label), "Size", DataDirection::Target);
    binder->Property = "FontSize";
    binder->GetSceneObject()->SetActive(true);
    EXPECT_EQ(label->FontSize(), 20);
    size = 30;
    RunFrames(1);
    EXPECT_EQ(label->FontSize(), 30);

    // Without a target there is no member to look up, so activation leaves DataBinder null
    // although the key and Property are both set.
    const auto unaimed = AddBinder<PropertyBinder>(Ref<Component>(), "Size", DataDirection::Target);
    unaimed->Property = "FontSize";
    unaimed->GetSceneObject()->SetActive(true);
    EXPECT_EQ(unaimed->DataBinder, nullptr);
}

TEST_F(ComponentBinderTest, ResettingInAuthoringAimsAtTheFirstControlBelowAndRestoresTheFormat) {
    const auto canvas = SpawnCanvas();
    const auto label = SpawnAt<Text>(canvas, Rect(0, 0, 400, 80), "Label");
    // The binder sits on the canvas and the label is its child, so the reset has to search
    // downwards to find a Text.
    const auto format = canvas->GetSceneObject()->AddComponent<TextFormatValueBinder>();
    format->Text = "{0:F0} coins";
    format->OnAuthoringReset();
    EXPECT_EQ(format->Target, label);
    EXPECT_EQ(format->Text, "{0:F2}");

    const auto property = canvas->GetSceneObject()->AddComponent<PropertyBinder>();
    // Aimed first, so the null found afterwards proves that the reset cleared the target.
    property->Target = label;
    property->OnAuthoringReset();
    EXPECT_EQ(property->Target, nullptr) << "any component would do, so none is guessed";
}

}  // namespace
}  // namespace Tavo::DataBinding
