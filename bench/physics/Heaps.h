#pragma once

#include "host/core/ScratchFolder.h"

#include <functional>
#include <string>

namespace Korvan::Bench {

/// A scene of many bodies or colliders, and a short while of its play. Each kind costs the physics more the larger it
/// is: the work grows with its size, and its cost should grow no faster.
class Heap {
public:
    enum class Kind {
        /// Spheres in one clump, each in touch with all of the others: the contacts grow with the square of the size.
        Pile,
        /// Spheres falling side by side, 3 apart, none of them ever in touch.
        Spread,
        /// One object with that many box colliders side by side about the middle, and a sphere that falls onto them.
        Colliders,
        /// A hanging chain of bodies without colliders, each hinged to the next, listed from its free end to the end
        /// that is fixed to a kinematic body: each link takes its pin from the one after it.
        Chain,
        /// Rows of spheres, each hinged to the world where it stands and overlapping its neighbours: each pair that
        /// touches is looked up among the joints, and found not to be jointed.
        Pairs,
    };

    Heap(Kind kind, int size);

    /// In an engine of its own: loads the scene, and calls `around` with its play. Raises an error that the play logs.
    void Play(const std::function<void(const std::function<void()>& play)>& around) const;
    /// How many pairs of colliders began to touch in the play.
    int Contacts() const { return contacts; }

private:
    Kind kind;
    Host::ScratchFolder folder;
    mutable int contacts = 0;
};

} // namespace Korvan::Bench
