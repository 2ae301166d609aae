/*
 * Turns the record of one part into a shape and a list of matrices, one for each copy.
 * `OnValidate` checks the fields and settles `endRadius` before it calls `MakeShape` and
 * `PlaceCopies`, which rely on both. `MeshBuilder` later puts the matrices of the enclosing groups
 * in front of these. A Group keeps an empty shape and matters for its copies alone.
 */
#include "host/render/MeshPart.h"

#include "host/content/Fields.h"

namespace Host {
namespace {

constexpr int MaxCopies = 4096;
constexpr std::size_t MaxOutline = 256;
constexpr int MaxSubMeshes = 16;
// Rings along a limb for each bone in its chain, which give it vertices to bend at.
constexpr int BandsToABone = 4;

void Require(bool holds, const char* problem) {
    if (!holds)
        throw std::invalid_argument(problem);
}

} // namespace

void MeshPart::Fields(FieldVisitor& visit) {
    visit("shape", kind);
    visit("position", position);
    visit("rotation", rotation);
    visit("scale", scale);
    visit("color", color);
    visit("shade", shade);
    visit("size", size);
    visit("round", round);
    visit("radius", radius);
    visit("endRadius", endRadius);
    visit("from", from);
    visit("to", to);
    visit("thickness", thickness);
    visit("arc", arc);
    visit("outline", outline);
    visit("parts", parts);
    visit("detail", detail);
    visit("radial", radial);
    visit("repeat", repeat);
    visit("step", step);
    visit("mirror", mirror);
    visit("subMesh", subMesh);
    visit("bones", bones);
    visit("blend", blend);
}

void MeshPart::OnValidate() {
    Require(size.x > 0 && size.y > 0 && size.z >= 0 && radius > 0 && thickness > 0 && blend > 0 && round >= 0,
            "sizes must be positive");
    // The product is zero as soon as one axis is. Negative factors pass.
    Require(scale.x * scale.y * scale.z != 0, "scale must not be zero");
    Require(arc > 0 && arc <= 360, "arc must lie in 0..360");
    Require(shade >= 0 && shade <= 1, "shade must lie in 0..1");
    // 0 passes too: it leaves the choice to `MakeShape`.
    Require(detail >= 0 && detail <= 16, "detail must lie in 1..16");
    Require(subMesh >= 0 && subMesh < MaxSubMeshes, "subMesh must lie in 0..15");
    Require(outline.size() <= MaxOutline, "the outline has too many points");
    Require(bones.size() <= Mesh::MaxBones, "the chain has too many bones");
    Require(parts.empty() != (kind == ShapeKind::Group), "a Group needs parts, and no other shape has any");
    // A negative value means the same radius at both ends, while 0 is kept for a cone.
    if (endRadius < 0)
        endRadius = radius;
    shape = MakeShape();
    PlaceCopies();
}

Shape MeshPart::MakeShape() const {
    // Detail grows with the root of the radius: 0.3 gives 7 * 0.548 = 3.8, rounded to 4. The
    // result is held between `least` and 8, and only a given `detail` goes higher.
    const auto detailFor = [&](float curveRadius, float least) {
        return detail > 0 ? detail : static_cast<int>(std::lround(std::clamp(7 * std::sqrt(curveRadius), least, 8.0f)));
    };
    const int bodyDetail = detailFor(std::max(radius, endRadius), 2);
    const int cornerDetail = detailFor(round / 2, 1);
    // Only a chain bends, so a single bone needs one band, while three bones get 12.
    const int bands = bones.size() > 1 ? BandsToABone * static_cast<int>(bones.size()) : 1;
    switch (kind) {
    case ShapeKind::Box:
        return Shapes::Box(size, round, cornerDetail);
    case ShapeKind::Sphere:
        return Shapes::Sphere(radius, arc, bodyDetail);
    case ShapeKind::Capsule:
        return Shapes::Capsule(Distance(from, to), radius, endRadius, bodyDetail, bands);
    case ShapeKind::Cylinder:
        return Shapes::Cylinder(Distance(from, to), radius, endRadius, round, bodyDetail, bands);
    case ShapeKind::Torus:
        return Shapes::Torus(radius, thickness, arc, bodyDetail);
    case ShapeKind::Prism:
        return Shapes::Prism(outline, thickness);
    case ShapeKind::Panel:
        return Shapes::Panel(Vec2(size), round, cornerDetail);
    case ShapeKind::Group:
        break;
    }
    return {};
}

void MeshPart::PlaceCopies() {
    Require(repeat.size() == 3, "repeat needs three counts");
    int count = 1;
    for (const int factor : {radial, repeat[0], repeat[1], repeat[2]}) {
        // Dividing the limit avoids an overflow in the product: after 100 copies the next factor
        // may be 40 at most. Mirroring comes on top and may double the total.
        Require(factor >= 1 && factor <= MaxCopies / count, "radial and repeat must give 1 to 4096 copies");
        count *= factor;
    }

    Mat4 pose = Trs(position, rotation, scale);
    // Multiplied on the right, so it acts before the part's own pose: it turns the shape's up axis
    // towards `to` and puts its origin at `from`.
    if (kind == ShapeKind::Capsule || kind == ShapeKind::Cylinder)
        pose *= Trs(from, FromToRotation(Axis::Up, to - from));
    for (int copy = 0; copy < count; ++copy) {
        // The copies of one ring come first, then the next cell. With `radial` 3 and `repeat` [2,
        // 2, 1], copy 7 lies in cell 2, at place (0, 1, 0), turned by 120 degrees.
        const int cell = copy / radial;
        const Vec3 place(cell % repeat[0], cell / repeat[0] % repeat[1], cell / repeat[0] / repeat[1]);
        // The turn follows the pose, so a part placed off the z axis circles it; the grid step
        // then moves the whole ring.
        const Mat4 matrix = Trs(place * step, AngleAxis(360.0f * (copy % radial) / radial, Axis::Forward)) * pose;
        copies.push_back({matrix, false});
        // Reflects the finished copy, grid step included. The flag makes `MeshBuilder` exchange
        // the sides in the bone names.
        if (mirror)
            copies.push_back({Trs(Vec3(0), NoRotation, {-1, 1, 1}) * matrix, true});
    }
}

} // namespace Host
