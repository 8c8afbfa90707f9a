/*
 * Turns a tree of parts into one list of vertex-coloured triangles. Bake finds the matrices of a
 * part's copies, settles the colour, brightness and seed of each copy, adds its faces to Result,
 * and then calls itself for the included model and the child parts with that copy as their group.
 * Random numbers come from sources seeded by the group and the part, so the order and number of
 * draws shape the result: one draw more or less changes what follows it. Two budgets end the bake
 * with an error when a model multiplies too far.
 */
#include "engine/render/model/ModelBaker.h"

#include "engine/base/Hash.h"
#include "engine/base/containers/Dictionary.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/base/random/RandomSource.h"

namespace Tavo::inline Engine {

namespace {

// Limits both the list of copies of a single part and the running total over the whole tree.
constexpr std::size_t MaxCopies = 200'000;
constexpr std::size_t MaxVertices = 1'000'000;

void CheckBudget(std::size_t count, std::size_t limit) {
    if (count > limit) throw ArgumentError("The model has too many parts.");
}

// A draw of 0.25 with a reach of 2 gives (0.5 - 1) * 2 = -1. A number is drawn even when the reach
// is 0, so later draws do not depend on whether a variation is set.
float Stray(RandomSource& random, float reach) { return (random.NextFloat() * 2 - 1) * reach; }
Vector3 Stray(RandomSource& random, const Vector3& reach) {
    // Braces evaluate from left to right, which fixes the order of the three draws.
    return {Stray(random, reach.X), Stray(random, reach.Y), Stray(random, reach.Z)};
}

/// The same for the corners of neighbouring faces, which may differ by rounding.
Vector3Int CornerKey(const Vector3& point) { return Vector3Int::RoundToInt(point * 4001); }

// Sums the cross products of a fan of triangles from the first corner, so larger triangles weigh
// more. A face without area gets Up instead of a division by zero.
Vector3 NormalOf(const Face& face) {
    Vector3 area;
    for (std::size_t i = 2; i < face.size(); ++i) area += Vector3::Cross(face[i - 1] - face[0], face[i] - face[0]);
    return area.SqrMagnitude() > 0 ? area / area.Magnitude() : Vector3::Up();
}

/// Replaces each matrix by `count` of them, the i-th being `make(matrix, i)`.
template <class TMake>
void Multiply(std::vector<Matrix4x4>& matrices, int count, TMake make) {
    // A negative count is taken as 0, since it would become huge as an unsigned number. A count of
    // 0 leaves no copies at all.
    CheckBudget(matrices.size() * std::max(count, 0), MaxCopies);
    std::vector<Matrix4x4> copies;
    for (const Matrix4x4& matrix : matrices)
        for (int i = 0; i < count; ++i) copies.push_back(make(matrix, static_cast<float>(i)));
    matrices = std::move(copies);
}

/// Where each copy of a part stands in its group.
std::vector<Matrix4x4> Placements(const ModelPart& part, RandomSource& random) {
    // The part's position is left out until the scatter step. Rows thus turn and grow about the
    // part's own origin, while the ring and the mirrors work about the group's.
    std::vector<Matrix4x4> copies = {Matrix4x4::TRS({}, Quaternion::Euler(part.Rotation), part.Scale)};
    for (const ModelRepeat& row : part.Repeat) {
        Multiply(copies, row.Count, [&](const Matrix4x4& copy, float i) {
            // The first copy has i = 0 and stays as it is. With Grow 0.5 the third has i = 2 and a
            // quarter of the size. Two rows of 3 and 4 make 12 copies.
            return Matrix4x4::TRS(row.Step * i, Quaternion::Euler(row.Turn * i),
                                  Vector3::One() * std::pow(row.Grow, i)) *
                   copy;
        });
    }
    Multiply(copies, part.Scatter.Count, [&](const Matrix4x4& copy, float) {
        return Matrix4x4::Translate(part.Position + Stray(random, part.Scatter.Area / 2)) * copy;
    });
    Multiply(copies, part.Ring, [&](const Matrix4x4& copy, float i) {
        Vector3 angles;
        // A ring of 4 stands at 0, 90, 180 and 270 degrees. With a ring of 0 this never runs, so
        // nothing is divided by zero.
        angles[static_cast<int>(part.RingAxis)] = 360 * i / static_cast<float>(part.Ring);
        return Matrix4x4::Rotate(Quaternion::Euler(angles)) * copy;
    });
    for (const ModelAxis axis : part.Mirror) {
        Multiply(copies, 2, [&](const Matrix4x4& copy, float i) {
            Vector3 flip = Vector3::One();
            // Gives 1 for the copy that stays and -1 for its reflection. Each axis doubles the
            // copies, so X and Z together make four.
            flip[static_cast<int>(axis)] = 1 - 2 * i;
            return Matrix4x4::Scale(flip) * copy;
        });
    }
    for (Matrix4x4& copy : copies) {
        const Vector3 origin = copy.GetPosition();
        const Vector3 shift = Stray(random, part.Vary.Position);
        const Quaternion turn = Quaternion::Euler(Stray(random, part.Vary.Rotation));
        const Vector3 scale = Vector3::One() * (1 + Stray(random, part.Vary.Scale));
        // Moves the copy to the origin, turns and scales it there, and puts it back with its
        // shift. Without the first step, copies far from the group's origin would swing around it.
        copy = Matrix4x4::TRS(origin + shift, turn, scale) * Matrix4x4::Translate(-origin) * copy;
    }
    return copies;
}

/// Moves the corners, and cuts the faces into triangles since they are no longer flat.
std::vector<Face> Jittered(const std::vector<Face>& faces, float reach, RandomSource& random) {
    // Corners with the same key share one shift, so neighbouring faces stay joined after they
    // move.
    Dictionary<Vector3Int, Vector3> shifts;
    const auto moved = [&](const Vector3& point) {
        const Vector3Int key = CornerKey(point);
        if (!shifts.ContainsKey(key)) shifts.Add(key, Stray(random, Vector3::One() * reach));
        return point + shifts[key];
    };
    std::vector<Face> triangles;
    for (const Face& face : faces)
        for (std::size_t i = 2; i < face.size(); ++i)
            triangles.push_back({moved(face[0]), moved(face[i - 1]), moved(face[i])});
    return triangles;
}

/// The mean normal of the faces that meet `face` at a corner without a sharp edge.
Vector3 SmoothNormal(const Vector3& face, const List<Vector3>& around) {
    Vector3 sum;
    // For unit normals this keeps faces within about 63 degrees of each other. The sides of a box,
    // whose dot product is 0, keep their hard edge. The face's own normal is in the list as well.
    for (const Vector3& other : around)
        if (Vector3::Dot(face, other) > 0.45f) sum += other;
    return sum.Normalized();
}

// Serves one bake: Result and the copy count build up over the whole recursion.
class Baker {
public:
    /// What a group hands down to its parts.
    struct Context {
        Matrix4x4 Transform = Matrix4x4::Identity();
        Engine::Color Color = Engine::Color::White();
        float Brightness = 1;
        // Once a rooted part sets this, all parts below it share the point, unless one is rooted
        // itself.
        std::optional<Vector2> Root;
        std::uint64_t Seed = 0;
    };

    Geometry Result;

    void Bake(const ModelPart& part, const Context& group) {
        // Used for the placements first, then for the colour, shade and seed of each copy in turn.
        RandomSource random(HashOf(group.Seed, part.Seed));
        const std::vector<Face> faces = part.Faces();
        for (const Matrix4x4& placement : Placements(part, random)) {
            CheckBudget(++_copyCount, MaxCopies);
            Context copy = group;
            copy.Transform = group.Transform * placement;
            // Colors wins over Color, which wins over the group's colour.
            copy.Color = part.Colors.IsEmpty() ? part.Color.value_or(group.Color)
                                               : part.Colors[random.Next(part.Colors.Count())];
            copy.Brightness *= 1 + Stray(random, part.Vary.Shade);
            if (part.Rooted) copy.Root = Vector2(copy.Transform.GetPosition().X, copy.Transform.GetPosition().Z);
            // A seed for each child, so that adding a part at the end leaves the others as they were.
            const std::uint64_t seed = random.NextBits();
            // Jitter and mottle draw from a source of their own, so the number of faces does not
            // affect the copies that follow.
            RandomSource own(seed);
            if (!faces.empty()) AddFaces(part, part.Jitter > 0 ? Jittered(faces, part.Jitter, own) : faces, copy, own);
            // The included model takes this seed as it is, and the children take the seed plus 1,
            // plus 2 and so on.
            copy.Seed = seed;
            if (part.Model) Bake(part.Model->Root, copy);
            for (const ModelPart& child : part.Parts) {
                ++copy.Seed;
                Bake(child, copy);
            }
        }
    }

private:
    // Goes over the faces twice, because the colour blend, the uv and the smooth normals need the
    // extent and the neighbours of the whole shape. There must be at least one face, which Bake
    // checks.
    void AddFaces(const ModelPart& part, const std::vector<Face>& faces, const Context& copy, RandomSource& random) {
        Vector3 min = faces[0][0], max = min;
        Dictionary<Vector3Int, List<Vector3>> normalsAt;
        for (const Face& face : faces) {
            for (const Vector3& point : face) {
                min = Vector3::Min(min, point);
                max = Vector3::Max(max, point);
                if (part.Shading == ModelShading::Smooth) normalsAt.FindOrAdd(CornerKey(point)).Add(NormalOf(face));
            }
        }

        // These two lie in the xy plane, so their second uv coordinate follows y instead of z.
        const bool isUpright = part.Shape == ShapeKind::Quad || part.Shape == ShapeKind::Blade;
        Geometry local;
        std::vector<Vertex> corners;
        for (const Face& face : faces) {
            const Vector3 normal = NormalOf(face);
            const float brightness = copy.Brightness * (1 + Stray(random, part.Mottle));
            corners.clear();
            for (const Vector3& point : face) {
                const auto share = [&](int axis) { return Mathf::InverseLerp(min[axis], max[axis], point[axis]); };
                const Color color = Color::Lerp(copy.Color, part.TopColor.value_or(copy.Color), share(1));
                corners.push_back({part.Stand ? point - Vector3(0, min.Y, 0) : point,
                                   Color32((color * brightness).WithAlpha(color.A)),
                                   copy.Root.value_or(Vector2(share(0), share(isUpright ? 1 : 2))),
                                   part.Shading == ModelShading::Smooth
                                       ? SmoothNormal(normal, normalsAt[CornerKey(point)])
                                       : normal});
            }
            local.AddPolygon(corners);
            if (!part.TwoSided) continue;
            // The back gets vertices of its own, in reverse order and with opposite normals.
            std::ranges::reverse(corners);
            for (Vertex& corner : corners) corner.Normal = -corner.Normal;
            local.AddPolygon(corners);
        }

        Result.Append(local.Vertices, local.Indices, copy.Transform);
        CheckBudget(Result.Vertices.size(), MaxVertices);
        // Set after Append has applied the transform, so the normals point up in the finished
        // model however the part is turned. The newest vertices are the last ones.
        if (part.Shading == ModelShading::Up)
            for (Vertex& vertex : std::span(Result.Vertices).last(local.Vertices.size())) vertex.Normal = Vector3::Up();
    }

    std::size_t _copyCount = 0;
};

}  // namespace

Geometry BakeModel(const ModelPart& root) {
    Baker baker;
    baker.Bake(root, {});
    // A member of a local variable is not moved by a plain return, so the move is spelt out to
    // spare a copy.
    return std::move(baker.Result);
}

}  // namespace Tavo::inline Engine
