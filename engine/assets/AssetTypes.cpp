/*
 * Teaches the asset reader the short forms in which values may be written, and Resources which
 * extensions hold plain text. RegisterAssetTypes hands each Read function over for one type; such
 * a function returns false for a node that is not in its short form and reports a bad value
 * through Fail. The forms build on each other: a Color32 is read as a Color, and a gradient as a
 * list of colours. ProjectSettings works by its side effect, since loading it names the layers
 * that ReadLayerNames later looks up.
 */
#include "engine/assets/AssetTypes.h"

#include <fmt/format.h>

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Gradient.h"
#include "engine/base/maths/LayerMask.h"
#include "engine/base/text/Encoding.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Layers.h"

namespace Tavo::inline Engine {
namespace {

struct ProjectSettings : DataAsset {
    Dictionary<int, std::string> LayerNames;

    // Runs after the fields have been read, so LayerNames is filled by then.
    void OnLoaded() override {
        for (const auto& [layer, name] : LayerNames) Layers::SetName(layer, name);
    }
    static void Describe(TypeBuilder<ProjectSettings>& type) {
        type.Base<DataAsset>().Field("LayerNames", &ProjectSettings::LayerNames);
    }
};

bool IsTriple(const AssetNode& node) { return node.IsList() && node.Items.size() == 3; }

template <class TVector>
bool ReadUniformVector(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    // A lone number fills every axis: 2.5 for a Vector3 gives (2.5, 2.5, 2.5).
    if (node.IsScalar()) target.As<TVector>() = TVector::One() * reader.Read<float>(node);
    return node.IsScalar();
}

bool ReadEulerAngles(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    // Three numbers are angles; a list of four is left alone, and the result is then false.
    if (IsTriple(node)) target.As<Quaternion>() = Quaternion::Euler(reader.Read<Vector3>(node));
    return IsTriple(node);
}

bool ReadColor(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    if (node.IsEmpty()) node.Fail("The colour is missing. One that begins with # needs quotes.");
    // Three channels make an opaque colour. A list of four is not taken here, so its alpha is not
    // lost.
    if (IsTriple(node)) {
        const auto rgb = reader.Read<Vector3>(node);
        target.As<Color>() = Color(rgb.X, rgb.Y, rgb.Z, 1);
    } else if (node.IsScalar()) {
        const auto color = Color::ParseHtml(node.Text);
        if (!color) node.Fail(fmt::format("\"{}\" is not a colour.", node.Text));
        target.As<Color>() = *color;
    }
    return IsTriple(node) || node.IsScalar();
}

/// An author need not know how a colour is stored, so its channels are written from 0 to 1 here too.
bool ReadColor32(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    Color color = target.As<Color32>();
    reader.Read(node, ValueRef::Of(color));
    // The check is made on the floating-point copy, before the target is written. A channel given
    // as 255 is therefore refused, and the target keeps its old colour.
    for (const float channel : {color.R, color.G, color.B, color.A})
        if (channel < 0 || channel > 1) node.Fail("The channels of this colour go from 0 to 1.");
    target.As<Color32>() = Color32(color);
    return true;
}

bool ReadCurveKeys(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    if (!node.IsList()) return false;
    AnimationCurve& curve = target.As<AnimationCurve>();
    // The written keys replace those that the curve had, rather than joining them. AddKey gives a
    // negative index when the time is taken.
    curve.Keys.Clear();
    for (const AssetNode& item : node.Items)
        if (curve.AddKey(reader.Read<Keyframe>(item)) < 0) item.Fail("There is already a key at this time.");
    return true;
}

bool ReadEvenGradient(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    if (!node.IsList()) return false;
    Gradient& gradient = target.As<Gradient>() = {};
    // Three colours have two gaps and so lie at 0, 0.5 and 1. The lower bound of 1 keeps a single
    // colour at time 0 instead of dividing zero by zero.
    const float gaps = std::max(static_cast<float>(node.Items.size()) - 1, 1.0f);
    for (const Color& color : reader.Read<List<Color>>(node)) {
        const float time = static_cast<float>(gradient.ColorKeys.Count()) / gaps;
        gradient.ColorKeys.Add({color, time});
        gradient.AlphaKeys.Add({color.A, time});
    }
    return true;
}

bool ReadLayerNames(const AssetReader&, const AssetNode& node, ValueRef target) {
    if (!node.IsList()) return false;
    int mask = 0;
    for (const AssetNode& item : node.Items) {
        // Names are resolved while the asset is read, so the layers must have been named before. A
        // name written twice changes nothing, and an empty list gives an empty mask.
        const int layer = Layers::NameToLayer(item.AsText());
        if (layer < 0) item.Fail(fmt::format("There is no layer named \"{}\".", item.Text));
        mask |= LayerMask::Of(layer);
    }
    target.As<LayerMask>() = mask;
    return true;
}

/// A spreadsheet may have put a byte-order mark before a table's first line.
Shared<Asset> LoadText(const AssetFile& file) {
    return MakeShared<TextAsset>(Encoding::Utf8().GetMarkedString(BytesOf(file.Content)));
}

}  // namespace

void RegisterAssetTypes() {
    Registry::Register<DataAsset, TextAsset, ProjectSettings>();
    // LoadAsset tries loaders in the order in which they were added, so a ".csv" hides a ".txt" or
    // ".json" of the same path.
    for (const char* extension : {".csv", ".txt", ".json"})
        Resources::AddLoader(TypeOf<TextAsset>(), extension, LoadText);

    AssetReader::AddForm(TypeOf<Vector2>(), ReadUniformVector<Vector2>);
    AssetReader::AddForm(TypeOf<Vector3>(), ReadUniformVector<Vector3>);
    AssetReader::AddForm(TypeOf<Quaternion>(), ReadEulerAngles);
    AssetReader::AddForm(TypeOf<Color>(), ReadColor);
    AssetReader::AddForm(TypeOf<Color32>(), ReadColor32);
    AssetReader::AddForm(TypeOf<AnimationCurve>(), ReadCurveKeys);
    AssetReader::AddForm(TypeOf<Gradient>(), ReadEvenGradient);
    AssetReader::AddForm(TypeOf<LayerMask>(), ReadLayerNames);
}

// The result can be dropped because OnLoaded does the work. While the asset stays cached, a second
// call does not run OnLoaded again.
void ApplyProjectSettings() { Resources::Load<ProjectSettings>("ProjectSettings"); }

}  // namespace Tavo::inline Engine
