#pragma once

#include "host/render/Mesh.h"
#include "host/render/Shapes.h"

namespace Host {

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Torus, Prism, Panel, Group };

constexpr auto EnumNames(ShapeKind) {
    return std::array{"Box", "Sphere", "Capsule", "Cylinder", "Torus", "Prism", "Panel", "Group"};
}

/// One entry of a mesh's "parts", as content gives it. `Mesh` describes the fields.
class MeshPart {
public:
    struct Copy {
        /// From the shape's space to that of the mesh, or of the group.
        Mat4 matrix;
        bool mirrored;
    };

    Paint color;
    float shade = 1;
    int subMesh = 0;
    std::vector<std::string> bones;
    float blend = 0.2f;
    std::vector<MeshPart> parts;

    /// Both are worked out once the fields are read.
    Shape shape;
    std::vector<Copy> copies;

    MeshPart() { color.slot = Mesh::MaterialSlot; }

    void Fields(FieldVisitor& visit);
    void OnValidate();

private:
    Shape MakeShape() const;
    void PlaceCopies();

    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1};
    float round = 0;
    float radius = 0.5f;
    /// Negative for the same as `radius`.
    float endRadius = -1;
    Vec3 from{0, -0.5f, 0};
    Vec3 to{0, 0.5f, 0};
    float thickness = 0.1f;
    float arc = 360;
    std::vector<Vec2> outline;
    /// 0 for what suits the size.
    int detail = 0;

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    int radial = 1;
    std::vector<int> repeat{1, 1, 1};
    Vec3 step;
    bool mirror = false;
};

} // namespace Host
