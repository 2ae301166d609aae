#include "host/physics/BoundsTree.h"

#include "host/physics/BulletMath.h"

#include <bit>
#include <limits>

namespace Host {
namespace {

/// How far a leaf reaches beyond its box: about what a body on the move covers in a step.
constexpr float LeafMargin = 0.1f;
/// A fresh tree pairs off the leaves of a branch this small by trying every pair, which costs the cube of their number.
constexpr int BottomUpBelow = 4;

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
    } else if (!leaf) {
        newcomers.push_back({&leaf, box, item});
    } else {
        btDbvtVolume volume = VolumeOf(box);
        moved = tree.update(leaf, volume, LeafMargin) || moved;
        leaf->dataAsInt = item;
    }
}

// A leaf goes down to the nearest, so leaves that come one after another along a row, as the boxes of a floor do, would
// hang one below another. Taken in the order of their bits reversed, each new one falls between two that came before.
// Then many new ones are worth a tree built afresh, which costs about a search for each leaf.
void BoundsTree::Balance() {
    const std::size_t count = newcomers.size();
    const int bits = std::bit_width(count);
    for (std::size_t i = 0; i < std::size_t(1) << bits; ++i) {
        std::size_t reversed = 0;
        for (int bit = 0; bit < bits; ++bit)
            reversed |= (i >> bit & 1) << (bits - 1 - bit);
        if (reversed < count)
            Insert(newcomers[reversed]);
    }
    if (count > static_cast<std::size_t>(tree.m_leaves) / 4)
        tree.optimizeTopDown(BottomUpBelow);
    else if (moved)
        tree.optimizeIncremental(1);
    newcomers.clear();
    moved = false;
}

void BoundsTree::Insert(const Newcomer& newcomer) {
    btDbvtVolume volume = VolumeOf(newcomer.box);
    volume.Expand(btVector3(LeafMargin, LeafMargin, LeafMargin));
    *newcomer.leaf = tree.insert(volume, nullptr);
    (*newcomer.leaf)->dataAsInt = newcomer.item;
}

void BoundsTree::FindNear(const Bounds& box, std::vector<int>& found) const {
    Collect collect(found);
    tree.collideTV(tree.m_root, VolumeOf(Loosened(box)), collect);
}

} // namespace Host
