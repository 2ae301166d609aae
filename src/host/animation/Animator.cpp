/*
 * Plays one controller state at a time and writes its curves to the bound properties. In each turn
 * the previous IK is undone, time advances, the pose is written and the IK pass is laid on top.
 * `Play` only replaces `playback`; until that is set, `Current` stands in with the default state.
 * Parameters are merely stored for their callers and choose no state.
 */
#include "host/animation/Animator.h"

#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/scene/ActiveList.h"

#include <glm/common.hpp>

namespace Host {

void Animator::Fields(FieldVisitor& visit) {
    visit("controller", controller);
    visit("speed", speed);
    visit("startOffset", startOffset);
}

void Animator::OnValidate() {
    // `Advance` looks only for the end of a state, so time running backwards would never stop or
    // wrap.
    if (speed < 0 || startOffset < 0)
        throw std::invalid_argument("speed and startOffset must not be negative");
    // Binding for a trial makes a track that fits nothing fail the load.
    BindProperties();
    // Also a trial, on a temporary; `Awake` binds the one that is kept.
    if (controller && controller->ikPass)
        HumanoidIK().Bind(GetSceneObject());
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!TryPlay(stateHash, layer, normalizedTime))
        Complain("layer " + std::to_string(layer) + " has no state with the hash " + std::to_string(stateHash));
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!TryPlay(StringToHash(stateName), layer, normalizedTime))
        Complain("layer " + std::to_string(layer) + " has no state \"" + std::string(stateName) + "\"");
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    if (layer != 0)
        Complain("there is no layer " + std::to_string(layer));
    // `Complain` does not end the call, so a wrong layer is answered here like a missing
    // controller: an empty name and 0.
    if (!controller || layer != 0)
        return {};
    const Playback current = Current();
    const AnimatorController::State& state = controller->states[current.state];
    // Looped time is not wrapped: 5 seconds into a 2-second loop give 2.5. A state without length
    // counts as ended.
    return {state.name, state.length > 0 ? static_cast<float>(current.time / state.length) : 1};
}

void Animator::SetLookAtWeight(float weight, float bodyWeight) {
    ik.lookAt.weight = Clamp01(weight);
    ik.bodyWeight = Clamp01(bodyWeight);
}

void Animator::UpdateAll() {
    const float seconds = Time::DeltaTime();
    ActiveList<Animator>::ForEach([&](Animator& animator) {
        if (!animator.controller)
            return;
        animator.Guarded([&] {
            // Needed even when the animator has finished and writes no new pose, because the IK
            // pass below still runs every turn and must start from the pose without IK.
            animator.ik.Undo();
            if (!animator.finished) {
                animator.Advance(seconds * animator.speed);
                animator.ApplyPose();
            }
            if (animator.controller->ikPass)
                animator.RunIKPass();
        });
    });
}

void Animator::Awake() {
    properties = BindProperties();
    if (controller && controller->ikPass) {
        ik.Bind(GetSceneObject());
        ik.handRoom = controller->ikHandRoom;
    }
}

void Animator::OnEnable() {
    ActiveList<Animator>::Add(*this);
}

void Animator::OnDisable() {
    ActiveList<Animator>::Remove(*this);
}

// Keeps the order of the controller's properties, since `ApplyPose` pairs property `i` with curve
// `i`.
std::vector<BoundProperty> Animator::BindProperties() const {
    std::vector<BoundProperty> bound;
    if (controller)
        for (const AnimatorController::Property& property : controller->properties)
            bound.emplace_back(property, GetSceneObject());
    return bound;
}

Animator::Playback Animator::Current() const {
    const std::size_t first = controller->defaultState;
    // Computed without being stored, so merely asking for the state does not start it. An offset
    // of 0.25 in a 2-second state gives 0.5 seconds.
    return playback.value_or(Playback{first, startOffset * controller->states[first].length});
}

bool Animator::TryPlay(int stateHash, int layer, float normalizedTime) {
    const auto state = controller && layer == 0 ? controller->FindState(stateHash) : std::nullopt;
    // A normalized time of 0.5 enters a 4-second state at 2 seconds; a negative one enters at 0.
    if (state)
        Enter(*state, std::max(normalizedTime, 0.0f) * controller->states[*state].length);
    return state.has_value();
}

void Animator::Enter(std::size_t state, double time) {
    // The fade is that of the state entered, not the one left. Before the first pose there is
    // nothing to fade from, so it is skipped.
    playback = {state, time, posed ? controller->states[state].fade : 0};
    finished = false;
    for (BoundProperty& property : properties)
        property.BeginFade();
}

void Animator::Advance(float seconds) {
    playback = Current();
    playback->time += seconds;
    playback->fadeLeft = std::max(playback->fadeLeft - seconds, 0.0f);
    const AnimatorController::State& state = controller->states[playback->state];
    if (state.loop || playback->time < state.length)
        return;
    if (state.next) {
        // The surplus carries over: a 1-second state that reaches 1.2 enters the next at 0.2. At
        // most one state ends per turn.
        Enter(*state.next, playback->time - state.length);
    } else {
        playback->time = state.length;
        // A state may end while it still fades in; it must go on being posed until the fade is
        // over. `std::max` above makes `fadeLeft` exactly 0 then.
        finished = playback->fadeLeft == 0;
    }
}

void Animator::ApplyPose() {
    const AnimatorController::State& state = controller->states[playback->state];
    // Time 5 in a 2-second loop reads the curves at 1. The test for length avoids a remainder by
    // zero, which is not a number.
    const double time = state.loop && state.length > 0 ? std::fmod(playback->time, state.length) : playback->time;
    // With a fade of 0.4 and 0.1 left, the linear share 0.75 is eased to about 0.84. `fadeLeft`
    // starts at `state.fade`, so the divisor is never zero here.
    const float weight = playback->fadeLeft > 0 ? glm::smoothstep(0.0f, 1.0f, 1 - playback->fadeLeft / state.fade) : 1;
    for (std::size_t i = 0; i < properties.size(); ++i)
        properties[i].Apply(state.curves[i], static_cast<float>(time), weight);
    posed = true;
}

void Animator::RunIKPass() {
    // Only components on the animator's own object are asked. They set the goals that `Solve` then
    // uses; without a listener, it works with those set last.
    GetSceneObject().ForEachComponent<Component>([](Component& component) {
        if (auto* listener = dynamic_cast<IKPassListener*>(&component); listener && component.IsActiveAndEnabled())
            component.Guarded([&] { listener->OnAnimatorIK(0); });
    });
    ik.Solve();
}

void Animator::SetParameter(int hash, ParameterType type, double value) {
    const auto index = FindParameter(hash);
    if (!index)
        return;
    if (controller->parameters[*index].type != type)
        return Complain("the parameter with the hash " + std::to_string(hash) + " is of another type");
    // Sized at the first write, which may come before `Awake`. Later calls change nothing here, so
    // stored values survive.
    parameters.resize(controller->parameters.size());
    parameters[*index] = value;
}

double Animator::Parameter(int hash) const {
    const auto index = FindParameter(hash);
    // The size test covers reading before anything was set, which gives 0, as does an unknown
    // hash.
    return index && *index < parameters.size() ? parameters[*index] : 0;
}

std::optional<std::size_t> Animator::FindParameter(int hash) const {
    for (std::size_t i = 0; controller && i < controller->parameters.size(); ++i)
        if (controller->parameters[i].hash == hash)
            return i;
    // Reached for every hash when there is no controller.
    Complain("no parameter has the hash " + std::to_string(hash));
    return {};
}

} // namespace Host
