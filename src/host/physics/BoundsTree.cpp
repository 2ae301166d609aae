#include "host/physics/BoundsTree.h"

#include "host/physics/BulletMath.h"

#include <limits>
#include <utility>

namespace Host {
namespace {

/// How far a leaf reaches beyond its box: about what a body on the move covers in a step.
constexpr float LeafMargin = 0.1f;

/// A search asks for a little more than its box, so that no rounding can lose a box that just touches it: far more
/// than the error of a float over the whole range of a scene.
Bounds Loosened(const Bounds& box) {
    return {box.center, box.extents + (glm::abs(box.center) + box.extents) * 1e-5f + 1e-5f};
}

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromCE(ToBullet(box.center), ToBullet(box.extents));
}

bool IsFinite(const Bounds& box) {
    constexpr Vec3 Infinite(std::numeric_limits<float>::infinity());
    return glm::all(glm::lessThan(glm::abs(box.center), Infinite)) &&
           glm::all(glm::lessThan(glm::abs(box.extents), Infinite));
}

struct Collect final : btDbvt::ICollide {
    explicit Collect(std::vector<int>& found) : found(found) {}

    void Process(const btDbvtNode* leaf) override { found.push_back(leaf->dataAsInt); }

    std::vector<int>& found;
};

} // namespace

void BoundsTree::Place(Leaf& leaf, const Bounds& box, int item) {
    if (!IsFinite(box)) {
        Remove(leaf);
        return;
    }
    btDbvtVolume volume = VolumeOf(box);
    if (leaf) {
        tree.update(leaf, volume, LeafMargin);
    } else {
        volume.Expand(btVector3(LeafMargin, LeafMargin, LeafMargin));
        leaf = tree.insert(volume, nullptr);
    }
    leaf->dataAsInt = item;
}

void BoundsTree::Remove(Leaf& leaf) {
    if (leaf)
        tree.remove(std::exchange(leaf, nullptr));
}

void BoundsTree::FindNear(const Bounds& box, std::vector<int>& found) const {
    Collect collect(found);
    tree.collideTV(tree.m_root, VolumeOf(Loosened(box)), collect);
}

} // namespace Host
