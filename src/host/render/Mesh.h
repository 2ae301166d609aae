#pragma once

#include "host/math/Geometry.h"
#include "host/math/Matrix.h"
#include "host/render/Palette.h"

#include <string>
#include <vector>

namespace Host {

/// An asset made of rounded shapes. However many parts it has, each sub-mesh is one draw call.
///
///     {"bones": [{"name": "Hips", "position": [0, 0.9, 0]},
///                {"name": "LeftUpperArm", "position": [-0.3, 1.3, 0], "mirror": true}, ...],
///      "parts": [{"shape": "Sphere", "position": [0, 1, 0], "radius": 0.3, "color": "#1d2b53", "bones": ["Hips"]},
///                {"shape": "Capsule", "from": [-0.3, 1.3, 0], "to": [-0.8, 1.3, 0], "radius": 0.1, "endRadius": 0.08,
///                 "bones": ["LeftUpperArm", "LeftLowerArm"], "mirror": true}]}
///
/// The shapes, each centred on the part's origin:
/// - "Box": `size`, and `round`, the radius of its edges (12 triangles when sharp, 44 at detail 1, 108 at detail 2);
/// - "Sphere": `radius`; an uneven `scale` makes an ellipsoid, and `arc` 90 leaves the upper half;
/// - "Capsule": `radius` at `from`, and `endRadius` (the same if left out) at `to`; those are the centres of its ends;
/// - "Cylinder": the same with flat ends, whose rims `round` rounds; an `endRadius` of 0 makes a cone;
/// - "Torus": a ring of `radius` round the z axis, with a tube of `thickness` across; `arc` leaves that many degrees,
///   counter-clockwise from +x;
/// - "Prism": an `outline` of [x, y] points that does not cross itself, `thickness` deep along z;
/// - "Panel": a rectangle of `size` [x, y, 0] that faces -z, with corners of radius `round` (2 triangles when sharp);
/// - "Group": other `parts`, posed and repeated as one. They take from it the colour and bones that they leave out.
///
/// Any part may have, applied in this order:
/// - `scale`, `rotation` and `position`, in the mesh's space (also when it has bones);
/// - `radial`: that many copies round the mesh's z axis;
/// - `repeat` [nx, ny, nz] and `step` [x, y, z]: a grid of copies;
/// - `mirror`: a copy at -x, on the bones with "Left" and "Right" exchanged in their names;
/// and
/// - `color`: a `Paint`, times `shade` (0..1). A part without one takes its material's;
/// - `subMesh`: 0 if left out;
/// - `detail`: segments to a quarter turn, 1..16. Left out, it follows from the radius (a sphere has 16 d * d
///   triangles, and one of radius 0.3 gets d = 4);
/// - `bones`: one, which the part follows; or a chain, and the part bends from each to the next at that one's origin,
///   over a length of `blend` (0.2 if left out).
///
/// The mesh's own `bones` give each bone's `position` and `rotation` at rest, in the mesh's space (not in its
/// parent's). A mesh with bones needs one for every part.
struct Mesh {
    static constexpr std::size_t MaxBones = 32;
    /// The `slot` of a vertex that takes its material's colour.
    static constexpr std::uint8_t MaterialSlot = Paint::NoSlot + 1;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// Multiplies the colour that `slot` names.
        std::array<std::uint8_t, 3> color{255, 255, 255};
        std::uint8_t slot = MaterialSlot;
        std::uint8_t bone = 0;
        std::uint8_t nextBone = 0;
        /// How far the vertex follows `nextBone` rather than `bone`, 0..255.
        std::uint8_t nextWeight = 0;
    };

    /// A range of `indices`.
    struct SubMesh {
        int first = 0;
        int count = 0;
    };

    struct Bone {
        std::string name;
        /// From the mesh's space to the bone's, at rest.
        Mat4 meshToBone;
        /// How far from the bone's origin its farthest vertex lies.
        float reach = 0;
    };

    std::vector<Vertex> vertices;
    /// Three to a triangle, clockwise seen from outside.
    std::vector<std::uint16_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<Bone> bones;
    Bounds bounds;

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }

    /// A box that holds the mesh once `matrix` has moved it.
    Bounds BoundsAt(const Mat4& matrix) const;

    void RecalculateBounds();
    void Read(const ContentValue& source);
};

} // namespace Host
