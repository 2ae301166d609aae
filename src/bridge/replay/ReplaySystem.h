#pragma once

#include "bridge/Namespace.h"
#include "bridge/components/RawInputComp.h"
#include "ecs/Ecs.h"

#include <filesystem>
#include <optional>

namespace Korvan::KorvanEcsEngineIntegration {

struct Frame {
    /// Physics steps in the frame.
    int nFixedUpdate = 0;
    float fixedDeltaTime = 0;
    float deltaTime = 0;
    Korvan::Components::RawInputComp rawInput;
    /// See `Host::Time::StepFraction`: where bodies are shown, and so where webs start, depends on it.
    float stepFraction = 0;
};

struct Replay {
    std::int32_t randomSeed = 0;
    std::vector<Frame> frames;
};

/// Records a level's time steps and pointer, or plays them back. It belongs right after `RawInputSystem`. To play, also
/// make it the controller's `replaySystem`, and clear the controller's `record` in `OnInject`.
class ReplaySystem final : public Ecs::System {
public:
    static constexpr int MaxNumberOfReplays = 10;

    /// Records under a seed made from today's date, or plays what `Load` gives. Either way it seeds the shared
    /// generator.
    explicit ReplaySystem(bool record);
    /// Plays, and takes over the clock and the stepping of the physics. Without a replay it logs an error and stays
    /// idle.
    explicit ReplaySystem(std::optional<Replay> played);

    /// What has been recorded so far, or is being played.
    const std::optional<Replay>& GetReplay() const { return replay; }

    /// For the controller, in place of the manager's passes. After the last frame they do nothing.
    void ReplayUpdate();
    void ReplayLateUpdate();

    void Fields(Ecs::FieldVisitor& visit) override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Replays live in memory only: nothing is written, and an empty one is read.
    static void Save(const Replay&) {}
    static Replay Load() { return {}; }

    /// Of a folder's entries but for those named "*.meta". The first two raise `std::out_of_range` if there is none.
    static std::filesystem::path GetNewestFile(const std::filesystem::path& directoryPath);
    static std::filesystem::path GetOldestFile(const std::filesystem::path& directoryPath);
    static int GetNumberOfFiles(const std::filesystem::path& directoryPath);

private:
    void BeginPlaying();
    /// Null unless one is left to play.
    const Frame* CurrentFrame() const;
    void CueNextFrame() const;

    std::optional<Replay> replay;
    std::size_t frameCounter = 0;
    int nFixedUpdate = 0;
    bool record = true;
    Korvan::Components::RawInputComp rawInputComp;
    Ecs::Filter<Korvan::Components::RawInputComp>* inputFilter = nullptr;
};

} // namespace Korvan::KorvanEcsEngineIntegration
