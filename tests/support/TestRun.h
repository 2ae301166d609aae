#pragma once

#include "host/Engine.h"
#include "host/core/Log.h"
#include "host/core/ScratchFolder.h"
#include "host/scene/Scene.h"

#include <gmock/gmock.h>

#include <optional>

/// A scratch folder that a test can put files in.
class TemporaryFolder : public Host::ScratchFolder {
public:
    /// Returns the file's absolute path.
    std::string Write(const std::string& name, std::string_view text) const;
};

/// A real engine on the real content, with an empty data folder and the log kept for the test to read.
/// An error that is logged and not taken with `TakeErrors` fails the test.
class TestRun {
public:
    explicit TestRun(Host::EngineSettings settings = {});
    explicit TestRun(void (*registerComponents)(Host::ComponentTypes&))
        : TestRun(Host::EngineSettings{.registerComponents = registerComponents}) {}
    ~TestRun();

    /// Loads a scene of the given objects: JSON records with commas between them.
    bool LoadObjects(std::string_view objects);
    void Step(int frames = 1);
    /// Steps the whole number of frames that comes nearest to `seconds`.
    void Wait(float seconds);
    /// Ends the run and begins another with the same data folder, as a new start of the program would.
    void Restart();

    /// The active object of that name; raises an error when there is none.
    static Host::SceneObject& Find(std::string_view name);
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    float frameTime = 1.0f / 60;
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    /// The data folder, and a place for content files of the test's own.
    TemporaryFolder folder;

private:
    std::vector<std::string> errors;
    Host::Log::Redirection redirection;
    Host::EngineSettings settings;

public:
    std::optional<Host::Engine> engine;
};
