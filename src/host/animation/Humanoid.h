#pragma once

#include "host/scene/SceneObject.h"

#include <array>

namespace Host {

/// A humanoid's bones are the objects of these names. Its head and spine face their own -z, toward the camera.
enum class HumanBone {
    Hips,
    Spine,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

/// False when there is no such bone below `root`.
Ref<Transform> FindBone(SceneObject& root, HumanBone bone);

enum class IKGoal { LeftHand, RightHand };

/// A behaviour that also derives from this is called in the inverse-kinematics pass of the animator on its object:
/// each frame, after the state has posed the bones and before the goals bend them.
class IKPassListener {
public:
    /// `layerIndex` is 0.
    virtual void OnAnimatorIK(int layerIndex) = 0;

protected:
    ~IKPassListener() = default;
};

/// Bends a posed humanoid toward its goals. Positions are in world space; weights are 0..1.
class HumanoidIK {
public:
    struct Goal {
        Vec3 position;
        float weight = 0;
    };

    std::array<Goal, 2> hands;
    Goal lookAt;
    /// The spine's share of the look; the head does the rest.
    float bodyWeight = 0;
    /// How far from the spine's axis a hand that reaches down is held, such as 0.5, so that what it holds is seen to
    /// leave the hand rather than the hips. The hand then misses its goal by up to that much sideways. 0 leaves it be.
    float handRoom = 0;

    /// Raises an error when the spine, the head or a bone of an arm is missing.
    void Bind(SceneObject& root);
    void Solve();
    /// Takes back what `Solve` did, so that a bone that no track drives does not drift.
    void Undo();

private:
    struct Arm {
        Ref<Transform> upper, lower, hand;
    };

    void Look();
    void Reach(const Arm& arm, const Goal& goal);
    /// Where a hand that reaches for `goal` from `shoulder`, at most `longest` far, is held, given `handRoom`.
    Vec3 HeldClear(Vec3 shoulder, Vec3 goal, float longest) const;
    /// Turns a bone in world space by that part of `turn`.
    void Turn(Transform& bone, Quat turn, float weight);

    Ref<Transform> spine, head;
    std::array<Arm, 2> arms;
    /// The bones that were turned, with their local rotations before.
    std::vector<std::pair<Ref<Transform>, Quat>> turned;
};

} // namespace Host
