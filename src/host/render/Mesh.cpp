/*
 * Builds a mesh from its content record: `Mesh::Read` passes a `MeshBuilder` to the field reader,
 * which fills in the rest poses and the parts. Assembly starts with the bones, because skinning
 * looks them up by name. The parts are then walked recursively, with groups handing a `Setting`
 * down, and each shape adds its vertices to the mesh and its triangles to the list of its
 * sub-mesh. Those lists are joined into one index vector at the end, and the bounds are taken from
 * the vertices at rest.
 */
#include "host/render/Mesh.h"

#include "host/content/Fields.h"
#include "host/render/MeshPart.h"

namespace Host {
namespace {

// Indices are 16 bits wide; with 65535 vertices the last index is 65534.
constexpr std::size_t MaxVertices = 0xFFFF;

std::uint8_t ToByte(float fraction) {
    // Adding a half rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128. The fraction must lie in
    // 0..1 to fit the byte.
    return static_cast<std::uint8_t>(fraction * 255 + 0.5f);
}

// Exchanges the first match only: "LeftUpperArm" becomes "RightUpperArm", and "Hips" stays as it
// is.
std::string MirroredName(std::string name) {
    if (const std::size_t at = name.find("Left"); at != name.npos)
        return name.replace(at, 4, "Right");
    if (const std::size_t at = name.find("Right"); at != name.npos)
        return name.replace(at, 5, "Left");
    return name;
}

struct RestPose {
    std::string name;
    Vec3 position;
    Quat rotation;
    bool mirror = false;

    void Fields(FieldVisitor& visit) {
        visit("name", name);
        visit("position", position);
        visit("rotation", rotation);
        visit("mirror", mirror);
    }
};

/// Reads a mesh's record, and puts its parts together once it is read.
class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh(mesh) {}

    void Fields(FieldVisitor& visit) {
        visit("bones", restPoses);
        visit("parts", parts);
    }

    void OnValidate() {
        if (parts.empty())
            throw std::invalid_argument("a mesh needs parts");
        AddBones();
        // A top-level part starts as its own source of colour and bones, so those two pointers are
        // never null further down.
        for (const MeshPart& part : parts)
            AddPart(part, {Mat4(1), false, &part, &part, 1, 0});
        // A number that no part uses still gets an empty range, so that a part's `subMesh` stays
        // its position in `mesh.subMeshes`.
        for (const std::vector<std::uint16_t>& indices : subMeshes) {
            mesh.subMeshes.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(indices.size())});
            mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
        }
        mesh.RecalculateBounds();
    }

private:
    /// What a part takes from the groups that it is in.
    struct Setting {
        Mat4 matrix;
        bool mirrored;
        // The innermost part, counting the groups around the shape, that names a colour.
        const MeshPart* painted;
        // The innermost part that names bones; its `blend` goes with them.
        const MeshPart* boned;
        float shade;
        int subMesh;
    };

    void AddBones() {
        // The count is fixed beforehand because the loop appends to the vector it walks, and each
        // pose is copied because appending may move the storage. Mirroring at x keeps w and x of
        // the rotation and negates y and z.
        for (std::size_t i = 0, given = restPoses.size(); i < given; ++i)
            if (const RestPose pose = restPoses[i]; pose.mirror)
                restPoses.push_back({MirroredName(pose.name), pose.position * Vec3(-1, 1, 1),
                                     Quat(pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z)});
        if (restPoses.size() > Mesh::MaxBones)
            throw std::invalid_argument("a mesh has at most " + std::to_string(Mesh::MaxBones) + " bones");
        // Keeps the order of `restPoses`, so that one index serves both vectors.
        for (const RestPose& pose : restPoses)
            mesh.bones.push_back({pose.name, Inverse(Trs(pose.position, pose.rotation))});
    }

    void AddPart(const MeshPart& part, const Setting& outer) {
        Setting setting = outer;
        setting.painted = part.color.slot != Mesh::MaterialSlot ? &part : outer.painted;
        setting.boned = !part.bones.empty() ? &part : outer.boned;
        setting.shade *= part.shade;
        // The higher number wins: a group at 2 lifts a part at 0 to 2, while a part at 3 stays
        // there.
        setting.subMesh = std::max(outer.subMesh, part.subMesh);
        for (const MeshPart::Copy& copy : part.copies) {
            setting.matrix = outer.matrix * copy.matrix;
            // A mirrored copy inside a mirrored group is the right way round again.
            setting.mirrored = outer.mirrored != copy.mirrored;
            for (const MeshPart& inner : part.parts)
                AddPart(inner, setting);
            if (part.parts.empty())
                AddShape(part.shape, setting);
        }
    }

    void AddShape(const Shape& shape, const Setting& setting) {
        const std::size_t first = mesh.vertices.size();
        if (first + shape.points.size() > MaxVertices)
            throw std::invalid_argument("the mesh has more than " + std::to_string(MaxVertices) + " vertices");
        // The inverse transpose keeps normals at right angles to the surface under an uneven
        // scale. It needs a matrix that can be inverted, which is one reason why parts may not
        // have a scale of zero.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(setting.matrix)));
        const Color color = setting.painted->color.color * setting.shade;
        Mesh::Vertex vertex;
        vertex.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b)};
        vertex.slot = setting.painted->color.slot;
        for (const Shape::Point& point : shape.points) {
            vertex.position = MultiplyPoint(setting.matrix, point.position);
            vertex.normal = Normalized(normalMatrix * point.normal);
            mesh.vertices.push_back(vertex);
        }
        Skin(std::span(mesh.vertices).subspan(first), setting);

        subMeshes.resize(std::max<std::size_t>(subMeshes.size(), setting.subMesh + 1));
        for (std::size_t i = 0; i < shape.indices.size(); i += 3)
            AddTriangle(subMeshes[setting.subMesh], first + shape.indices[i], first + shape.indices[i + 1],
                        first + shape.indices[i + 2]);
    }

    /// Winds the triangle to face the way of its normals, and leaves it out when it has no area.
    void AddTriangle(std::vector<std::uint16_t>& indices, std::uint16_t a, std::uint16_t b, std::uint16_t c) const {
        const Mesh::Vertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
        // A mirroring matrix turns the winding round, so the order is decided from the placed
        // positions and normals instead of being taken from the shape.
        const float facing =
            Dot(Cross(q.position - p.position, r.position - p.position), p.normal + q.normal + r.normal);
        if (facing == 0)
            return;
        indices.push_back(a);
        indices.push_back(facing > 0 ? b : c);
        indices.push_back(facing > 0 ? c : b);
    }

    // Ties each vertex to one bone or to two neighbours in the chain. The joints are tried in
    // order, and the last one whose blend zone the vertex has entered decides the pair.
    void Skin(std::span<Mesh::Vertex> vertices, const Setting& setting) {
        std::vector<std::uint8_t> chain;
        for (const std::string& name : setting.boned->bones)
            chain.push_back(FindBone(setting.mirrored ? MirroredName(name) : name));
        // A chain on a mesh without bones has already failed in `FindBone`, so an empty chain is
        // the only mismatch left.
        if (chain.empty() && !mesh.bones.empty())
            throw std::invalid_argument("a mesh with bones needs them for every part");
        if (chain.empty())
            return;

        for (Mesh::Vertex& vertex : vertices) {
            vertex.bone = vertex.nextBone = chain[0];
            for (std::size_t link = 1; link < chain.size(); ++link) {
                const Vec3 joint = restPoses[chain[link]].position;
                // The signed distance beyond the joint, measured along the line from the previous
                // bone's origin.
                const float past =
                    Dot(vertex.position - joint, Normalized(joint - restPoses[chain[link - 1]].position));
                // With a `blend` of 0.2 the change runs from 0.1 before the joint to 0.1 past it.
                // At the joint itself the weight is 0.5, stored as 128.
                const float weight = glm::smoothstep(-0.5f, 0.5f, past / setting.boned->blend);
                if (!(weight > 0))
                    break;
                vertex.bone = chain[link - 1];
                vertex.nextBone = chain[link];
                vertex.nextWeight = ToByte(weight);
            }
            // Both bones count whatever the weight, so a reach may be too long but not too short
            // for the rest pose.
            for (const std::uint8_t bone : {vertex.bone, vertex.nextBone})
                mesh.bones[bone].reach =
                    std::max(mesh.bones[bone].reach, Distance(vertex.position, restPoses[bone].position));
        }
    }

    std::uint8_t FindBone(const std::string& name) const {
        const auto found = std::ranges::find(restPoses, name, &RestPose::name);
        if (found == restPoses.end())
            throw std::invalid_argument("the mesh has no bone \"" + name + "\"");
        // Fits a byte, since `AddBones` allows no more than 32.
        return static_cast<std::uint8_t>(found - restPoses.begin());
    }

    Mesh& mesh;
    std::vector<RestPose> restPoses;
    std::vector<MeshPart> parts;
    std::vector<std::vector<std::uint16_t>> subMeshes;
};

} // namespace

// Adds up the absolute matrix columns, each times its half size. A square with half sizes of 1,
// turned by 45 degrees, gets 0.707 + 0.707 = 1.414 along x.
Bounds Mesh::BoundsAt(const Mat4& matrix) const {
    Vec3 extents;
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(Vec3(matrix[axis])) * bounds.extents[axis];
    return {MultiplyPoint(matrix, bounds.center), extents};
}

void Mesh::RecalculateBounds() {
    // Starts at a vertex and not at zero, so that a mesh away from the origin does not get a box
    // stretched to it.
    Vec3 min = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Bounds::FromCorners(min, max);
}

// The old content is cleared first, because the builder appends to the mesh's vectors.
void Mesh::Read(const ContentValue& source) {
    *this = {};
    MeshBuilder builder(*this);
    FieldReader().Read(source, builder);
}

} // namespace Host
