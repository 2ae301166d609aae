#include "host/animation/Humanoid.h"

#include "host/animation/BoundProperty.h"

namespace Host {
namespace {

constexpr std::array BoneNames{
    "Hips",         "Spine",         "Head",          "LeftUpperArm",  "LeftLowerArm",
    "LeftHand",     "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot",
};

/// Degrees that a look of full weight turns at most.
constexpr float MaxLookAngle = 50;
/// The part of its length to which an arm stretches at most, so that one that reaches for a far goal still gives a
/// little: a straight arm looks stiff.
constexpr float MostStretch = 0.92f;

/// The unit vector across `axis` that comes nearest to `direction`; zero when they are parallel.
Vec3 Across(Vec3 direction, Vec3 axis) {
    return Normalized(direction - axis * Dot(direction, axis));
}

} // namespace

Ref<Transform> FindBone(SceneObject& root, HumanBone bone) {
    const SceneObject* object = FindDescendant(root, BoneNames[static_cast<std::size_t>(bone)]);
    return object ? &object->GetTransform() : nullptr;
}

void HumanoidIK::Bind(SceneObject& root) {
    const auto need = [&](HumanBone bone) {
        const Ref<Transform> found = FindBone(root, bone);
        if (!found)
            throw std::invalid_argument(std::string("the IK pass needs a bone named ") +
                                        BoneNames[static_cast<std::size_t>(bone)]);
        return found;
    };
    using enum HumanBone;
    spine = need(Spine);
    head = need(Head);
    arms = {Arm{need(LeftUpperArm), need(LeftLowerArm), need(LeftHand)},
            Arm{need(RightUpperArm), need(RightLowerArm), need(RightHand)}};
    turned.reserve(2 + 2 * arms.size());
}

void HumanoidIK::Solve() {
    // The look comes first, since turning the spine moves the shoulders.
    if (lookAt.weight > 0)
        Look();
    for (std::size_t side = 0; side < arms.size(); ++side)
        if (hands[side].weight > 0)
            Reach(arms[side], hands[side]);
}

void HumanoidIK::Undo() {
    for (const auto& [bone, rotation] : turned)
        if (bone)
            bone->SetLocalRotation(rotation);
    turned.clear();
}

void HumanoidIK::Look() {
    const Vec3 facing = -head->Forward();
    const Vec3 toGoal = lookAt.position - head->Position();
    const float away = Angle(facing, toGoal);
    // Letting go of a goal that lies straight behind keeps the head from whipping round when it changes sides.
    const float angle = std::min({away, MaxLookAngle, 180 - away}) * lookAt.weight;
    const Quat turn = AngleAxis(angle, Cross(facing, toGoal));
    Turn(*spine, turn, bodyWeight);
    Turn(*head, turn, 1 - bodyWeight);
}

void HumanoidIK::Reach(const Arm& arm, const Goal& goal) {
    const Vec3 shoulder = arm.upper->Position();
    const Vec3 upperArm = arm.lower->Position() - shoulder;
    const Vec3 lowerArm = arm.hand->Position() - arm.lower->Position();
    const float upperLength = Length(upperArm);
    const float lowerLength = Length(lowerArm);
    const float longest = (upperLength + lowerLength) * MostStretch;
    const Vec3 held = HeldClear(shoulder, goal.position, longest);
    const Vec3 aim = Normalized(held - shoulder);
    const float reach = std::min(Distance(held, shoulder), longest);
    if (aim == Vec3(0) || reach == 0)
        return;

    // An elbow points down, away from the body and a little back.
    const Vec3 outward = Across(shoulder - spine->Position(), spine->Up());
    Vec3 bend = Across(outward - spine->Up() + spine->Forward() * 0.5f, aim);
    if (bend == Vec3(0))
        bend = Across(spine->Forward(), aim);
    const float along =
        std::clamp((reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach), -upperLength,
                   upperLength);
    const Vec3 elbow = aim * along + bend * std::sqrt(upperLength * upperLength - along * along);

    const Quat upperTurn = FromToRotation(upperArm, elbow);
    const Vec3 lowerAim = Inverse(upperTurn) * (aim * reach - elbow);
    Turn(*arm.lower, FromToRotation(lowerArm, lowerAim), goal.weight);
    Turn(*arm.upper, upperTurn, goal.weight);
}

Vec3 HumanoidIK::HeldClear(Vec3 shoulder, Vec3 goal, float longest) const {
    const Vec3 aim = Normalized(goal - shoulder);
    const float room = handRoom * Clamp01(-Dot(aim, spine->Up()));
    if (room <= 0)
        return goal;
    // Across the body, toward the shoulder's own side.
    const Vec3 side = spine->Right() * (Dot(shoulder - spine->Position(), spine->Right()) < 0 ? -1.0f : 1.0f);
    const Vec3 hand = shoulder + aim * std::min(Distance(goal, shoulder), longest);
    const float beside = Dot(hand - spine->Position(), side);
    // Out to `room` on its own side; a hand whose goal lies across the body passes in front of it, without a jump.
    const float push = beside >= 0 ? std::max(room - beside, 0.0f) : std::max(room + beside, 0.0f);
    return hand + side * push;
}

void HumanoidIK::Turn(Transform& bone, Quat turn, float weight) {
    turned.emplace_back(bone, bone.LocalRotation());
    bone.SetRotation(Slerp(NoRotation, turn, weight) * bone.Rotation());
}

} // namespace Host
