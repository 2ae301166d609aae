#pragma once

#include "host/animation/BoundProperty.h"
#include "host/animation/Humanoid.h"

namespace Host {

/// Plays the states of a controller on the objects below it, once a frame, between the routines and `LateUpdate`.
/// It has one layer, numbered 0. Switched off, it leaves the pose as it is; switched on again, it goes on from there.
/// It takes every call before it has woken. Naming a layer, state or parameter that it lacks logs an error.
class Animator final : public Component {
public:
    struct StateInfo {
        /// Empty without a controller.
        std::string_view name;
        /// 1 at the state's end. A looped state counts on; any other stops there.
        float normalizedTime = 0;

        bool IsName(std::string_view other) const { return name == other; }
    };

    /// Without one, the animator serves only to look up bones. Set it before the animator is first used.
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    /// The normalized time from which the default state starts.
    float startOffset = 0;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

    /// The state is current at once, also when it already was; the pose follows at the animator's next turn.
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    StateInfo CurrentState(int layer = 0) const;

    /// Parameters are named by `StringToHash`, and start as zero. `GetBool` also reads a trigger.
    void SetFloat(int hash, float value) { SetParameter(hash, ParameterType::Float, value); }
    void SetInteger(int hash, int value) { SetParameter(hash, ParameterType::Int, value); }
    void SetBool(int hash, bool value) { SetParameter(hash, ParameterType::Bool, value); }
    void SetTrigger(int hash) { SetParameter(hash, ParameterType::Trigger, true); }
    void ResetTrigger(int hash) { SetParameter(hash, ParameterType::Trigger, false); }
    float GetFloat(int hash) const { return static_cast<float>(Parameter(hash)); }
    int GetInteger(int hash) const { return static_cast<int>(Parameter(hash)); }
    bool GetBool(int hash) const { return Parameter(hash) != 0; }

    /// False when there is no such bone.
    Ref<Transform> GetBoneTransform(HumanBone bone) const { return FindBone(GetSceneObject(), bone); }

    /// For an `IKPassListener` to call. Positions are in world space, weights 0..1; both hold until they are set again.
    void SetIKPosition(IKGoal goal, Vec3 position) { Hand(goal).position = position; }
    void SetIKPositionWeight(IKGoal goal, float weight) { Hand(goal).weight = Clamp01(weight); }
    void SetLookAtPosition(Vec3 position) { ik.lookAt.position = position; }
    /// `bodyWeight` is the spine's share of the turn; the head does the rest.
    void SetLookAtWeight(float weight, float bodyWeight = 0);

    /// For the engine: gives every running animator its turn.
    static void UpdateAll();

private:
    using ParameterType = AnimatorController::ParameterType;

    struct Playback {
        std::size_t state = 0;
        /// Seconds into the state. A float would make a looped state stutter after some hours.
        double time = 0;
        float fadeLeft = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<BoundProperty> BindProperties() const;
    Playback Current() const;
    bool TryPlay(int stateHash, int layer, float normalizedTime);
    void Enter(std::size_t state, double time);
    void Advance(float seconds);
    void ApplyPose();
    void RunIKPass();
    void SetParameter(int hash, ParameterType type, double value);
    double Parameter(int hash) const;
    std::optional<std::size_t> FindParameter(int hash) const;
    HumanoidIK::Goal& Hand(IKGoal goal) { return ik.hands[static_cast<std::size_t>(goal)]; }

    /// Empty until a state is played or the animator has had a turn.
    std::optional<Playback> playback;
    std::vector<BoundProperty> properties;
    std::vector<double> parameters;
    HumanoidIK ik;
    bool posed = false;
    /// The state has ended and its last pose is written, so other code may move what it drove.
    bool finished = false;
};

} // namespace Host
