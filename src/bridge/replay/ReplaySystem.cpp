/*
 * Records each frame's timing and pointer under a known random seed, or drives the level through
 * such a recording. While recording, `FixedUpdate` counts steps, `Update` copies the pointer and
 * `LateUpdate` appends the frame. While playing, `ReplayUpdate` runs the recorded steps, this
 * system's own `Update` puts the recorded pointer in place of the live one, and `ReplayLateUpdate`
 * moves on, so those two calls must come in pairs.
 */
#include "bridge/replay/ReplaySystem.h"

#include "bridge/FrameClock.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/physics/Physics.h"
#include "host/services/Pause.h"

#include <chrono>

namespace Korvan::KorvanEcsEngineIntegration {

using namespace Host;
using Ecs::DTime;

namespace {

/// The low half of the number of 100 ns ticks from the start of the year 1 to the start of the local day.
std::int32_t SeedOfToday() {
    using namespace std::chrono;
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    const sys_days today = year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
    const duration<std::int64_t, std::ratio<1, 10'000'000>> ticks = today - sys_days(year(1) / 1 / 1);
    // A day is 864,000,000,000 ticks, so the seed moves on by 711,573,504 a day, modulo 2^32.
    return static_cast<std::int32_t>(ticks.count());
}

} // namespace

// In this constructor `record` means the parameter; the member stays true until `BeginPlaying`
// clears it.
ReplaySystem::ReplaySystem(bool record) : replay(record ? Replay{SeedOfToday(), {}} : Load()) {
    if (record)
        Random::Shared().Seed(replay->randomSeed);
    else
        BeginPlaying();
}

ReplaySystem::ReplaySystem(std::optional<Replay> played) : replay(std::move(played)) {
    // Without a replay the member `record` stays true, so `CurrentFrame` gives null, and
    // `LateUpdate` finds nothing to append to.
    if (replay)
        BeginPlaying();
    else
        Log::Error("There is no replay to be played");
}

void ReplaySystem::ReplayUpdate() {
    const Frame* frame = CurrentFrame();
    if (!frame)
        return;
    FrameClock::SetFixedDeltaTime(frame->fixedDeltaTime);
    for (int step = 0; step < frame->nFixedUpdate; ++step) {
        // In the order of a live frame, or every force would act a step later than it did.
        manager->FixedUpdate();
        Physics::Simulate(frame->fixedDeltaTime);
    }
    FrameClock::SetDeltaTime(frame->deltaTime);
    manager->Update();
}

void ReplaySystem::ReplayLateUpdate() {
    if (!CurrentFrame())
        return;
    manager->LateUpdate();
    ++frameCounter;
    CueNextFrame();
}

void ReplaySystem::Fields(Ecs::FieldVisitor& visit) {
    visit(inputFilter);
}

void ReplaySystem::FixedUpdate() {
    if (record)
        ++nFixedUpdate;
}

void ReplaySystem::Update() {
    if (inputFilter->IsEmpty())
        return;
    if (record)
        rawInputComp = inputFilter->Get1(0);
    else if (const Frame* frame = CurrentFrame())
        inputFilter->Get1(0) = frame->rawInput;
}

void ReplaySystem::LateUpdate() {
    // The exchange restarts the step count, so each frame holds just the steps since the previous
    // late update.
    if (record && replay)
        replay->frames.push_back({std::exchange(nFixedUpdate, 0), DTime::fixedDeltaTime, DTime::deltaTime, rawInputComp,
                                  Time::StepFraction()});
}

void ReplaySystem::OnDestroy() {
    if (record && replay)
        Log::Info("Save Replay, frame count" + std::to_string(replay->frames.size()));
}

void ReplaySystem::BeginPlaying() {
    record = false;
    // `ReplayUpdate` steps the physics itself; automatic steps would come on top of the recorded
    // ones.
    Physics::SetAutoSimulation(false);
    Random::Shared().Seed(replay->randomSeed);
    Log::Info("Playing Replay, frame count" + std::to_string(replay->frames.size()));
    CueNextFrame();
}

const Frame* ReplaySystem::CurrentFrame() const {
    // With three frames, counters 0 to 2 give a frame and 3 gives null. `record` is false only
    // when a replay exists, so the dereference holds.
    return !record && frameCounter < replay->frames.size() ? &replay->frames[frameCounter] : nullptr;
}

void ReplaySystem::CueNextFrame() const {
    // Animators and the display of bodies run on the host's clock, and both move what the systems read.
    if (const Frame* frame = CurrentFrame())
        return Time::DictateNextFrame(frame->deltaTime, frame->nFixedUpdate, frame->stepFraction);
    Log::Warning("Replay ends");
    Pause::Request();
}

} // namespace Korvan::KorvanEcsEngineIntegration
