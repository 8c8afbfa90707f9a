/*
 * Bakes models from short YAML texts and checks the meshes by volume, bounds, colours and index
 * counts, along with the errors for faulty texts. Bake writes each text as a numbered asset and
 * loads it as a mesh, so a test can tell the asset names from the order of its calls. The last
 * test leaves baking aside and edits a mesh directly.
 */
#include "engine/assets/Resources.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/model/ModelBaker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public Testing::EngineTest {
protected:
    Shared<Mesh> Bake(std::string_view text) {
        // The count starts at 1 in each test. The fault test relies on this when it expects Model1
        // in its errors and lets Model2 include itself.
        const std::string path = fmt::format("Model{}", ++_count);
        WriteAsset(path + ".model.yaml", text);
        return Resources::Load<Mesh>(path);
    }

private:
    int _count = 0;
};

/// Right only for a closed surface whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    const auto& [vertices, indices] = mesh.GetGeometry();
    // The volume of a closed surface does not depend on where it lies. Moving it off the origin
    // makes faces count whose planes pass through the origin; unmoved, they would add zero even if
    // missing or turned inward.
    const auto corner = [&](std::size_t at) { return vertices[indices[at]].Position + Vector3(1, 2, 3); };
    float volume = 0;
    for (std::size_t at = 0; at < indices.size(); at += 3)
        volume += Vector3::Dot(corner(at), Vector3::Cross(corner(at + 1), corner(at + 2))) / 6;
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    constexpr float pi = Mathf::Pi;
    // The bevelled box loses twelve edge prisms of section 0.125 and length 1, and five sixths of
    // each 0.5 corner cube: 8 - 1.5 - 0.833 = 5.667. The torus has a ring radius of 2 and a tube
    // radius of 0.5, so 2 * pi^2 * 2 * 0.25 = pi^2. Mirrored boxes with reversed winding would
    // count as negative and miss 4.
    const std::pair<const char*, float> solids[] = {
        {"{Shape: Box, Size: [1, 2, 3]}", 6},
        {"{Shape: Box, Size: 2, Bevel: 0.5}", 8 - 12 * 0.125f - 8 * 0.125f * 5 / 6},
        {"{Shape: Box, Taper: 0}", 1.0f / 3},
        {"{Shape: Box, Position: [2, 0, 0], Mirror: [X, Y]}", 4},
        {"{Shape: Cylinder, Size: 2, Sides: 64}", 2 * pi},
        {"{Shape: Cone, Size: 2, Sides: 64}", 2 * pi / 3},
        {"{Shape: Sphere, Size: 2, Sides: 64}", 4 * pi / 3},
        {"{Shape: Dome, Size: [2, 1, 2], Sides: 64}", 2 * pi / 3},
        {"{Shape: Icosphere, Size: 2, Detail: 4}", 4 * pi / 3},
        {"{Shape: Wedge}", 0.5f},
        {"{Shape: Prism}", 0.5f},
        {"{Shape: Torus, Size: [5, 1, 5], Thickness: 1, Sides: 96}", pi * pi},
        {"{Shape: Torus, Size: [5, 1, 5], Thickness: 1, Sides: 96, Arc: 180}", pi * pi / 2},
        {"{Shape: Lathe, Points: [[1, 0], [1, 3]], Sides: 64}", 3 * pi},
        {"{Shape: Extrusion, Points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}", 3},
    };
    // One percent leaves room for the flat sides that stand in for curves.
    for (const auto& [text, volume] : solids) EXPECT_NEAR(VolumeOf(*Bake(text)), volume, volume * 0.01f) << text;
}

TEST_F(ModelTest, GroupsPlaceCopyAndPaintIncludedModels) {
    WriteAsset("Palette.yaml", "Colors: {Brick: '#aa3311'}");
    WriteAsset("Post.model.yaml", "{Shape: Box, Stand: true}");
    const auto mesh = Bake(R"(
Color: Brick
Scale: 2
Parts: [{Model: Post, Position: [3, 0, 0], Repeat: [{Count: 3, Step: [0, 1, 0]}], Ring: 4}])");
    // Three stacked posts at four places around the ring, with 36 indices to a box.
    EXPECT_EQ(mesh->Triangles().Count(), 3 * 4 * 36);
    // A post reaches from 2.5 to 3.5 along its arm and the stack stands from 0 to 3; the group's
    // scale of 2 turns these into 7 and 6.
    EXPECT_THAT(mesh->Bounds().Min(), IsNear(Vector3(-7, 0, -7)));
    EXPECT_THAT(mesh->Bounds().Max(), IsNear(Vector3(7, 6, 7)));
    EXPECT_THAT(mesh->Colors(), testing::Each(Color32(0xaa, 0x33, 0x11)));
}

TEST_F(ModelTest, RandomnessDependsOnlyOnTheSeed) {
    const auto rocks = [this](int seed) {
        return Bake(fmt::format("{{Shape: Icosphere, Jitter: 0.1, Scatter: {{Count: 5, Area: 4}}, Vary: {{Rotation: "
                                "90}}, Seed: {}}}",
                                seed))
            ->Vertices();
    };
    // Each call bakes a new asset, so the name of the asset must not influence the result either.
    EXPECT_EQ(rocks(1), rocks(1));
    EXPECT_NE(rocks(1), rocks(2));
}

TEST_F(ModelTest, FaultsNameTheirLineAndTheRestStillBakes) {
    const auto mesh = Bake("Parts:\n- {Shape: Cone, Sides: 2}\n- {Shape: Box, Color: Mauve}\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Model1.model.yaml:2"), HasSubstr("Model1.model.yaml:3")));
    // The cone with two sides is dropped, while the box with the unknown colour still yields its
    // 36 indices.
    EXPECT_EQ(mesh->Triangles().Count(), 36);

    Bake("{Shape: Box, Model: Model2}");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("contains itself")));
    // The counts multiply to 10^10 copies, so the bake must give up and return no mesh.
    EXPECT_FALSE(Bake("{Repeat: [{Count: 100000}, {Count: 100000}]}"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too many")));
}

TEST_F(ModelTest, MeshEditsAreCheckedAndCopiesAreIndependent) {
    const auto mesh = Instantiate(Mesh::Quad());
    mesh->SetTriangles({3, 2, 1}, 1);
    mesh->SetTriangles({0, 1, 2});
    // Indices are joined in the order of the submeshes, not in the order they were set.
    EXPECT_THAT(Instantiate(mesh)->Triangles(), ElementsAre(0, 1, 2, 3, 2, 1));
    EXPECT_EQ(mesh->Indices(1)[0], 3u);
    // The quad has four vertices, so index 4 is out of range. Two vertices would leave the present
    // triangles pointing past the end, and one normal does not match four vertices.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 4}), ArgumentError);
    EXPECT_THROW(mesh->SetVertices({{}, {}}), ArgumentError);
    EXPECT_THROW(mesh->SetNormals({Vector3::Up()}), ArgumentError);
    EXPECT_EQ(Mesh::Quad()->SubMeshCount(), 1);
}

}  // namespace
}  // namespace Tavo
