/*
 * Runs nearly the whole catalogue of tweeners through one common check, and gives tests of their
 * own to those that do not fit it. The common check takes its ends from the value type, plays each
 * tweener from a template, from its factory and from its shortcut, and reads the setting back from
 * the component. The separate tests cover built-in ends, scene-wide colours, mixers, looking at a
 * point, blend shapes, particles and text. Most of them stop after half of a one-second tween and
 * compare the middle value.
 */
#include "framework/tween/catalogue/audio/AudioTweeners.h"
#include "framework/tween/catalogue/physics/RigidbodyTweeners.h"
#include "framework/tween/catalogue/rendering/CameraTweeners.h"
#include "framework/tween/catalogue/rendering/LightingTweeners.h"
#include "framework/tween/catalogue/rendering/VisualTweeners.h"
#include "framework/tween/catalogue/ui/EffectTweeners.h"
#include "framework/tween/catalogue/ui/LayoutTweeners.h"
#include "framework/tween/richtext/RichTextTweeners.h"
#include "tests/framework/tween/AuthoredTweenTest.h"

namespace Tavo::Testing {
namespace {

/// Two ends, as an asset and as code write them, and what lies half way. No target starts with that.
template <class T>
struct Ends {
    // The fields as they stand in a template. They must name the same ends as From and To, since
    // one Half serves both the authored and the coded tween.
    const char* Text;
    T From, To, Half;
};

// The middle is a whole number, so the result does not depend on how a tween rounds.
Ends<int> EndsOf(int) { return {"From: 10, To: 20", 10, 20, 15}; }
// Small enough for settings that run from 0 to 1, such as a scroll position, and exact in binary.
Ends<float> EndsOf(float) { return {"From: 0.25, To: 0.5", 0.25f, 0.5f, 0.375f}; }
// The first number rises while the second falls, so swapped axes would show: the middle would be
// 0.75, 0.25.
Ends<Vector2> EndsOf(Vector2) { return {"From: [0, 1], To: [0.5, 0.5]", {0, 1}, {0.5f, 0.5f}, {0.25f, 0.75f}}; }
Ends<Vector3> EndsOf(Vector3) {
    // As angles, 350 and 10 are only 20 degrees apart, but the middle is 180. Euler angles are
    // thus tweened number by number and not along the shorter way.
    return {"From: [10, 350, 0], To: [30, 10, 8]", {10, 350, 0}, {30, 10, 8}, {20, 180, 4}};
}
Ends<Color> EndsOf(Color) {
    // The channels move in different directions and alpha moves too, so a tween that left one of
    // them out would miss the middle.
    return {"From: [0, 1, 0, 0], To: [1, 0, 0.5, 0.5]", {0, 1, 0, 0}, {1, 0, 0.5f, 0.5f}, {0.5f, 0.5f, 0.25f, 0.25f}};
}
Ends<Rect> EndsOf(Rect) {
    return {"From: [0, 0, 1, 1], To: [0, 0, 0.5, 1]", {0, 0, 1, 1}, {0, 0, 0.5f, 1}, {0, 0, 0.75f, 1}};
}
Ends<Quaternion> EndsOf(Quaternion) {
    // A template writes a rotation as Euler angles in degrees, while code passes a quaternion.
    // Half of a 90 degree turn about one axis is 45 degrees.
    return {"From: [0, 0, 0], To: [0, 90, 0]", Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 90, 0),
            Quaternion::Euler(0, 45, 0)};
}

// Plain numbers may be off by a thousandth. Rects must match exactly, which their binary fractions
// allow. Vectors, colours and rotations go through IsNear with a wider margin, since a rotation
// read back as angles picks up rounding.
template <class T>
void ExpectNear(const T& actual, const T& expected) {
    if constexpr (std::is_arithmetic_v<T>)
        EXPECT_NEAR(actual, expected, 1e-3);
    else if constexpr (std::is_same_v<T, Rect>)
        EXPECT_EQ(actual, expected);
    else
        EXPECT_THAT(actual, IsNear(expected, 1e-2f));
}

/// The hue that an effect starts with, which a tween of its alpha must leave.
constexpr Color Marked(0.25f, 0.5f, 0.75f);

/// The alpha of a colour that kept the mark, else a number that matches nothing.
float AlphaOfMarked(Color color) {
    // Every comparison with NaN is false, so a tween that disturbs the hue fails even if its alpha
    // is right.
    return color.WithAlpha(1) == Marked ? color.A : std::numeric_limits<float>::quiet_NaN();
}

// Overloads pick the setup by the static type of the target, and this empty one takes all
// components that need none. The overload for Shadow has to serve Outline as well, because the
// alpha rows of both look for the mark.
void Prepare(Component&) {}
void Prepare(Shadow& effect) { effect.SetEffectColor(Marked.WithAlpha(0)); }
void Prepare(SpriteRenderer& sprite) { sprite.Color = Marked.WithAlpha(0); }
void Prepare(RichText& text) { text.SetColor(Marked.WithAlpha(0)); }
// A kinematic body is not moved by gravity or forces, so its position comes from the tween alone.
void Prepare(Rigidbody& body) { body.SetIsKinematic(true); }
void Prepare(Rigidbody2D& body) { body.IsKinematic = true; }
// A scroll position has a meaning only if there is something to scroll, so the content is made
// large.
void Prepare(ScrollRect& scroll) {
    scroll.Content = SceneObject::Create("Content", scroll.GetRectTransform())->AddComponent<RectTransform>();
    scroll.Content->SetSizeDelta({500, 500});
}

class CatalogueTest : public AuthoredTweenTest {
protected:
    /// Plays the class from a template, by its factory, and by its shortcut from the value that the factory left.
    template <class TTarget, class T>
    void Check(const char* className, T (*read)(TTarget&), void (*factory)(Ref<TTarget>, T, T),
               void (*shortcut)(Ref<TTarget>, T)) {
        SCOPED_TRACE(className);
        // The value is there just to choose the overload by its type.
        const Ends<T> ends = EndsOf(T());
        // The component name with a colon and nothing after it adds that component with its
        // default settings.
        const auto player =
            Author(TypeOf<TTarget>().Name() + ":", fmt::format("{{ Class: {}, {} }}", className, ends.Text));
        const Ref<TTarget> target = player->template GetComponent<TTarget>();
        // This must come before the first frame, because an alpha tween keeps the hue that it
        // finds.
        Prepare(*target);
        StopHalfway();
        ExpectNear(read(*target), ends.Half);

        // The ends are swapped on purpose. Six quarters are 1.5 seconds, past the end of the
        // one-second tween, so the target comes to rest at From, where the shortcut is to begin.
        factory(target, ends.To, ends.From);
        RunQuarters(6);
        ExpectNear(read(*target), ends.From);

        // A shortcut is given no start. It reaches the middle only if it reads the current value
        // from the target, which the factory has just left at From.
        shortcut(target, ends.To);
        StopHalfway();
        ExpectNear(read(*target), ends.Half);
        // Removes the object at once, so that its component has no part in the rows that follow.
        DestroyImmediate(player->GetSceneObject());
    }
};

// Turns one table row into a call of Check. The class name becomes the text for the template, and
// the class itself supplies the target and value types, which have to be spelled out because a
// generic lambda cannot reveal them. `read` is an expression on a target called t, and its type
// must be exactly the value type. The lambdas capture nothing, so they convert to the plain
// function pointers that Check takes. Every tween lasts one second.
#define ROW(Class, Factory, Shortcut, read)                                                                        \
    Check<Velora::Class::TargetHandle::Target, Velora::Class::ValueType>(                                          \
        #Class, [](auto& t) { return read; }, [](auto t, auto from, auto to) { Velora::Factory(t, from, to, 1); }, \
        [](auto t, auto to) { Velora::Shortcut(t, to, 1); })

// Each row names a class, its factory, its shortcut and the setting to read. Many factories share
// a name, such as Delay or Color, and the type of the target selects the right one, so a row also
// shows that the overload exists.
TEST_F(CatalogueTest, EachTweenerMovesItsOwnSetting) {
    ROW(TweenAudioChorusFilterDelay, Delay, AudioChorusFilterExtension::TweenDelay, t.Delay);
    ROW(TweenAudioChorusFilterDepth, Depth, AudioChorusFilterExtension::TweenDepth, t.Depth);
    ROW(TweenAudioChorusFilterDryMix, DryMix, AudioChorusFilterExtension::TweenDryMix, t.DryMix);
    ROW(TweenAudioChorusFilterRate, Rate, AudioChorusFilterExtension::TweenRate, t.Rate);
    ROW(TweenAudioChorusFilterWetMix1, WetMix1, AudioChorusFilterExtension::TweenWetMix1, t.WetMix1);
    ROW(TweenAudioChorusFilterWetMix2, WetMix2, AudioChorusFilterExtension::TweenWetMix2, t.WetMix2);
    ROW(TweenAudioChorusFilterWetMix3, WetMix3, AudioChorusFilterExtension::TweenWetMix3, t.WetMix3);
    ROW(TweenAudioDistortionFilterDistortionLevel, DistortionLevel,
        AudioDistortionFilterExtension::TweenDistortionLevel, t.DistortionLevel);
    ROW(TweenAudioEchoFilterDecayRatio, DecayRatio, AudioEchoFilterExtension::TweenDecayRatio, t.DecayRatio);
    ROW(TweenAudioEchoFilterDelay, Delay, AudioEchoFilterExtension::TweenDelay, t.Delay);
    ROW(TweenAudioEchoFilterDryMix, DryMix, AudioEchoFilterExtension::TweenDryMix, t.DryMix);
    ROW(TweenAudioEchoFilterWetMix, WetMix, AudioEchoFilterExtension::TweenWetMix, t.WetMix);
    ROW(TweenAudioHighPassFilterCutoffFrequency, CutoffFrequency, AudioHighPassFilterExtension::TweenCutoffFrequency,
        t.CutoffFrequency);
    ROW(TweenAudioHighPassFilterHighpassResonanceQ, HighpassResonanceQ,
        AudioHighPassFilterExtension::TweenHighpassResonanceQ, t.HighpassResonanceQ);
    ROW(TweenAudioLowPassFilterCutoffFrequency, CutoffFrequency, AudioLowPassFilterExtension::TweenCutoffFrequency,
        t.CutoffFrequency);
    ROW(TweenAudioLowPassFilterLowpassResonanceQ, LowpassResonanceQ,
        AudioLowPassFilterExtension::TweenLowpassResonanceQ, t.LowpassResonanceQ);
    ROW(TweenAudioSourcePitch, Pitch, AudioSourceExtension::TweenPitch, t.Pitch);
    ROW(TweenAudioSourcePriority, Priority, AudioSourceExtension::TweenPriority, t.Priority);
    ROW(TweenAudioSourceReverbZoneMix, ReverbZoneMix, AudioSourceExtension::TweenReverbZoneMix, t.ReverbZoneMix);
    ROW(TweenAudioSourceSpatialBlend, SpatialBlend, AudioSourceExtension::TweenSpatialBlend, t.SpatialBlend);
    ROW(TweenAudioSourceStereoPan, StereoPan, AudioSourceExtension::TweenStereoPan, t.PanStereo);
    ROW(TweenAudioSourceVolume, Volume, AudioSourceExtension::TweenVolume, t.Volume);

    // Aspect is read through a call, unlike the plain fields of the other camera rows.
    ROW(TweenCameraAspect, Aspect, CameraExtension::TweenAspect, t.Aspect());
    ROW(TweenCameraColor, Color, CameraExtension::TweenColor, t.BackgroundColor);
    ROW(TweenCameraFarClipPlane, FarClipPlane, CameraExtension::TweenFarClipPlane, t.FarClipPlane);
    ROW(TweenCameraFieldOfView, FieldOfView, CameraExtension::TweenFieldOfView, t.FieldOfView);
    ROW(TweenCameraNearClipPlane, NearClipPlane, CameraExtension::TweenNearClipPlane, t.NearClipPlane);
    ROW(TweenCameraOrthographicSize, Orthographic, CameraExtension::TweenOrthographic, t.OrthographicSize);
    ROW(TweenCameraViewportRect, Viewport, CameraExtension::TweenViewport, t.ViewportRect);

    ROW(TweenLightColor, Color, LightExtension::TweenColor, t.Color);
    ROW(TweenLightIntensity, Intensity, LightExtension::TweenIntensity, t.Intensity);
    ROW(TweenLightRange, Range, LightExtension::TweenRange, t.Range);
    ROW(TweenLightSpotAngle, SpotAngle, LightExtension::TweenSpotAngle, t.SpotAngle);

    ROW(TweenLineRendererStartColor, StartColor, LineRendererExtension::TweenStartColor, t.StartColor);
    ROW(TweenLineRendererEndColor, EndColor, LineRendererExtension::TweenEndColor, t.EndColor);
    ROW(TweenLineRendererStartWidth, StartWidth, LineRendererExtension::TweenStartWidth, t.StartWidth);
    ROW(TweenLineRendererEndWidth, EndWidth, LineRendererExtension::TweenEndWidth, t.EndWidth);
    ROW(TweenTrailRendererStartWidth, StartWidth, TrailRendererExtension::TweenStartWidth, t.StartWidth);
    ROW(TweenTrailRendererEndWidth, EndWidth, TrailRendererExtension::TweenEndWidth, t.EndWidth);
    ROW(TweenTrailRendererTime, Time, TrailRendererExtension::TweenTime, t.Time);
    ROW(TweenSpriteColor, Color, SpriteRendererExtension::TweenColor, t.Color);
    // Reads the alpha through the mark, so this row also fails if the tween overwrites the
    // sprite's colour.
    ROW(TweenSpriteAlpha, Alpha, SpriteRendererExtension::TweenAlpha, AlphaOfMarked(t.Color));
    ROW(TweenVideoPlaybackSpeed, PlaybackSpeed, VideoPlayerExtension::TweenPlaybackSpeed, t.PlaybackSpeed);

    ROW(TweenRigidbodyPosition, Position, RigidbodyExtension::TweenPosition, t.Position());
    ROW(TweenRigidbodyRotation, Rotation, RigidbodyExtension::TweenRotation, t.Rotation());
    ROW(TweenRigidbody2DPosition, Position, Rigidbody2DExtension::TweenPosition, t.Position());
    ROW(TweenRigidbody2DRotation, Rotation, Rigidbody2DExtension::TweenRotation, t.Rotation());
    // The same body as in the rotation row, but the value is three angles. Reading them back is
    // clear here because the first angle stays well below 90 degrees, beyond which the same
    // rotation would come back as other numbers.
    ROW(TweenRigidbodyEulerAngles, EulerAngles, RigidbodyExtension::TweenEulerAngles, t.Rotation().EulerAngles());

    ROW(TweenOutlineAlpha, Alpha, OutlineExtension::TweenAlpha, AlphaOfMarked(t.EffectColor()));
    ROW(TweenOutlineColor, Color, OutlineExtension::TweenColor, t.EffectColor());
    ROW(TweenOutlineDistance, Distance, OutlineExtension::TweenDistance, t.EffectDistance());
    ROW(TweenShadowAlpha, Alpha, ShadowExtension::TweenAlpha, AlphaOfMarked(t.EffectColor()));
    ROW(TweenShadowColor, Color, ShadowExtension::TweenColor, t.EffectColor());
    ROW(TweenShadowDistance, Distance, ShadowExtension::TweenDistance, t.EffectDistance());

    ROW(TweenGridLayoutGroupCellSize, CellSize, GridLayoutGroupExtension::TweenCellSize, t.CellSize());
    ROW(TweenGridLayoutGroupSpacing, Spacing, GridLayoutGroupExtension::TweenSpacing, t.Spacing());
    ROW(TweenHorizontalLayoutGroupSpacing, Spacing, HorizontalLayoutGroupExtension::TweenSpacing, t.Spacing());
    ROW(TweenVerticalLayoutGroupSpacing, Spacing, VerticalLayoutGroupExtension::TweenSpacing, t.Spacing());
    // The layout element keeps width and height apart, so the two are joined here to match the
    // tweener's single Vector2.
    ROW(TweenLayoutElementFlexibleSize, FlexibleSize, LayoutElementExtension::TweenFlexibleSize,
        Vector2(t.FlexibleWidth(), t.FlexibleHeight()));
    ROW(TweenLayoutElementMinSize, MinSize, LayoutElementExtension::TweenMinSize, Vector2(t.MinWidth(), t.MinHeight()));
    ROW(TweenLayoutElementPreferredSize, PreferredSize, LayoutElementExtension::TweenPreferredSize,
        Vector2(t.PreferredWidth(), t.PreferredHeight()));
    ROW(TweenScrollbar, Value, ScrollbarExtension::TweenValue, t.Value());
    // These three rows depend on the large content from Prepare. The first two move one axis each
    // and the third moves both.
    ROW(TweenScrollRectHorizontal, Horizontal, ScrollRectExtension::TweenHorizontal, t.HorizontalNormalizedPosition());
    ROW(TweenScrollRectVertical, Vertical, ScrollRectExtension::TweenVertical, t.VerticalNormalizedPosition());
    ROW(TweenScrollRectPosition, NormalizedPosition, ScrollRectExtension::TweenNormalizedPosition,
        t.NormalizedPosition());

    ROW(TweenRichTextTextAlpha, VeloraRichText::Alpha, RichTextExtension::TweenAlpha, AlphaOfMarked(t.Color()));
    ROW(TweenRichTextTextColor, VeloraRichText::Color, RichTextExtension::TweenColor, t.Color());
    ROW(TweenRichTextTextCharacterSpacing, VeloraRichText::CharacterSpacing, RichTextExtension::TweenCharacterSpacing,
        t.CharacterSpacing());
    ROW(TweenRichTextTextFontSize, VeloraRichText::FontSize, RichTextExtension::TweenFontSize, t.FontSize());
    ROW(TweenRichTextTextLineSpacing, VeloraRichText::LineSpacing, RichTextExtension::TweenLineSpacing,
        t.LineSpacing());
    ROW(TweenRichTextTextParagraphSpacing, VeloraRichText::ParagraphSpacing, RichTextExtension::TweenParagraphSpacing,
        t.ParagraphSpacing());
    ROW(TweenRichTextTextWordSpacing, VeloraRichText::WordSpacing, RichTextExtension::TweenWordSpacing,
        t.WordSpacing());
}

TEST_F(CatalogueTest, EffectsHaveEndsOfTheirOwn) {
    // Neither tweener is given a From or To in the template, so what is read half way comes from
    // the ends that the classes bring along.
    const auto shadow = Author("Shadow:", "TweenShadowDistance, TweenShadowColor")->GetComponent<Shadow>();
    StopHalfway();
    EXPECT_EQ(shadow->EffectDistance(), Vector2(0.5f, -0.5f));
    EXPECT_EQ(shadow->EffectColor(), Color(0, 0, 0, 0.25f));
}

TEST_F(CatalogueTest, SceneColoursNeedNoTarget) {
    // A reference, so the checks below see the settings as they are at that moment.
    const RenderSettings& settings = RenderSettings::Current();
    // The light is just a component to carry the player. Neither tweener names a target, since
    // both colours belong to the scene.
    Author("Light:", "{ Class: TweenAmbientLightColor, To: [1, 0, 0, 1] }, { Class: TweenFogColor, To: [0, 1, 0, 1] }");
    StopHalfway();
    // Without a start this goes on from the current red of 0.5, so half way to black leaves 0.25.
    Velora::AmbientLightColor(Color::Black(), 1);
    EXPECT_EQ(settings.FogColor, Color(0, 0.5f, 0));
    // A gradient brings its own start. The green that the first tween left must vanish, and half
    // way from black to blue is 0.5 blue.
    Velora::FogColor(Gradient::Between(Color::Black(), Color(0, 0, 1)), 1);
    StopHalfway();
    EXPECT_EQ(settings.AmbientLight, Color(0.25f, 0, 0));
    EXPECT_THAT(settings.FogColor, IsNear(Color(0, 0, 0.5f)));
}

TEST_F(CatalogueTest, MixerVolumeIsAShareAndAPropertyIsDecibels) {
    WriteAsset("Mixer.yaml", "Groups: [{ Name: Master, Parameter: MasterVolume, Volume: -20 },"
                             "{ Name: Music, Parent: Master, Parameter: MusicVolume }]");
    const auto mixer = Resources::Load<AudioMixer>("Mixer");
    // A volume is a share of the range from -80 to 0 decibels. Master starts at -20, a share of
    // 0.75, and half way to 0.25 is 0.5, or -40.
    Velora::Volume(mixer, 0.25f, 1);
    // A property is tweened in decibels as they are: half way from 0 to -10 is -5.
    Velora::AudioMixerExtension::TweenProperty(mixer, "MusicVolume", -10, 1);
    StopHalfway();
    EXPECT_EQ(mixer->GetFloat("MasterVolume"), -40);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -5);

    // Authored tweeners start at zero in their own unit, not at the current value. For the volume
    // that is a share of 0, so half way to 0.5 is 0.25, or -60 decibels. For the property it is 0
    // decibels, so half way to 6 is 3.
    Author("Light:", "{ Class: TweenAudioMixerVolume, Target: Mixer, Group: Music, To: 0.5 },"
                     "{ Class: TweenAudioMixerProperty, Target: Mixer, Property: MasterVolume, To: 6 }");
    StopHalfway();
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -60);
    EXPECT_EQ(mixer->GetFloat("MasterVolume"), 3);
}

TEST_F(CatalogueTest, ABodyLooksAtAPoint) {
    const auto body = Spawn<Rigidbody>();
    Prepare(*body);
    body->SetPosition({0, 0, 5});
    // The body stands at z = 5 and the point is the origin, so it has to end facing along -z.
    // Starting at 90 degrees leaves a quarter turn with one shortest way, whereas a half turn
    // could go round either side.
    Velora::RigidbodyExtension::TweenLookAt(body, NewTransform(), 1)->SetFrom(Quaternion::Euler(0, 90, 0));
    RunQuarters(6);
    EXPECT_THAT(body->Rotation() * Vector3::Forward(), IsNear(Vector3(0, 0, -1)));
}

TEST_F(CatalogueTest, BlendShapesGoByIndex) {
    const auto skin = Author("SkinnedMeshRenderer:", "{ Class: TweenBlendShapeWeight, BlendShapeIndex: 1 }")
                          ->GetComponent<SkinnedMeshRenderer>();
    // The mesh is set before the first frame, so that the index of the tweener has a shape to
    // refer to. There are two shapes, which lets the test see whether the wrong one moves.
    skin->SharedMesh = MakeShared<Mesh>();
    skin->SharedMesh->BlendShapes = List<BlendShape>::Filled(2, {"Shape", {}});
    StopHalfway();
    // The authored tween stops at 50, half way to a full weight of 100. From there half way to 70
    // is 60, and shape 0 must still be at 0.
    Velora::BlendShapeWeight(skin, 1, 70, 1);
    StopHalfway();
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 60);
}

TEST_F(CatalogueTest, ParticlesAreReplayedFromAKeptSeed) {
    const auto player = Author("ParticleSystem: { Emission: { RateOverTime: 10 }, Main: { StartSpeed: [1, 9] } }",
                               "{ Class: TweenParticleSystemNormalizedTime, To: 3, RandStart: false }");
    const auto system = player->GetComponent<ParticleSystem>();
    // Half of the way to 3 is 1.5 seconds, and at 10 particles a second that makes about 15.
    Velora::Sample(player, 0.5f);
    ASSERT_NEAR(system->ParticleCount(), 15, 1);
    const Vector3 first = system->Particles()[0].Position;
    // Jumps to the end and back. Particle speeds are drawn between 1 and 9, so the first particle
    // returns to the same position only if the replay uses the same seed.
    Velora::Sample(player, 1);
    Velora::Sample(player, 0.5f);
    EXPECT_EQ(system->Particles()[0].Position, first);
    StopHalfway();
    EXPECT_EQ(system->ParticleCount(), 0);

    Velora::NormalizedTime(system, 1, 2, 1);
    StopHalfway();
    // The shortcut has to start from 0, and must not carry over the 1 that the tween before it
    // began with.
    EXPECT_EQ(Velora::TweenParticleSystemExtension::TweenNormalizedTime(system, 2, 1)->From.Value, 0);
}

TEST_F(CatalogueTest, RichTextContentIsTypedAndCounted) {
    // Each case holds the authored tweener, the coded one, and the text expected half way. When
    // content is replaced, the new letters push the old text along instead of covering it: "WX" is
    // followed by "AB", not "CD". The typer shows two of the four letters, and the number stands
    // at 0.5 with two decimals.
    const std::tuple<const char*, void (*)(Ref<RichText>), const char*> cases[] = {
        {"{ Class: TweenRichTextTextContent, From: ABCD, To: WXYZ }",
         [](auto t) { Velora::RichTextExtension::TweenTextContent(t, "WXYZ", 1, true); }, "WXAB"},
        {"TweenRichTextTextTyper", [](auto t) { Velora::VeloraRichText::TextTyper(t, 1, 1, true); }, "AB"},
        {"TweenRichTextTextFormatNumber", [](auto t) { Velora::VeloraRichText::FormatNumber(t, "{0:F2}", 1, 1); },
         "0.50"},
    };
    for (const auto& [authored, start, expected] : cases) {
        const auto first = Author("RichText: { Content: ABCD }", authored)->GetComponent<RichText>();
        const auto second = Spawn<RichText>();
        // The coded tween works on whatever the text holds, so it needs the content that the
        // template gave to the first object.
        second->SetContent("ABCD");
        start(second);
        StopHalfway();
        EXPECT_EQ(first->Content(), expected);
        EXPECT_EQ(second->Content(), expected);
    }
}

}  // namespace
}  // namespace Tavo::Testing
