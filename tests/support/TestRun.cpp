/*
 * Gives a test its own engine, scratch files and captured log. The log is redirected before the
 * first engine starts, so messages from its start are kept too.
 */
#include "support/TestRun.h"

#include <filesystem>
#include <fstream>

using namespace Host;
namespace fs = std::filesystem;

std::string TemporaryFolder::Write(const std::string& name, std::string_view text) const {
    const fs::path file = fs::path(Path()) / name;
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TestRun::TestRun(EngineSettings given)
    : redirection([this](Log::Level level, std::string_view message) {
          (level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : infos).emplace_back(message);
      }),
      settings(std::move(given)) {
    if (settings.platform.dataFolder.empty())
        settings.platform.dataFolder = folder.Path();
    Restart();
}

TestRun::~TestRun() {
    // The engine goes first, so that errors logged while it shuts down are reported as well.
    engine.reset();
    for (const std::string& error : errors)
        ADD_FAILURE() << "logged: " << error;
}

bool TestRun::LoadObjects(std::string_view objects) {
    return engine->LoadScene(folder.Write("scene.json", "{\"objects\": [" + std::string(objects) + "\n]}"));
}

void TestRun::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        engine->Step(frameTime);
}

void TestRun::Wait(float seconds) {
    // Rounds, as a quotient just under a whole number would otherwise lose a frame: 0.5 s at 1/60
    // is 30.
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

void TestRun::Restart() {
    engine.reset();
    engine.emplace(settings);
}

SceneObject& TestRun::Find(std::string_view name) {
    const Ref<SceneObject> object = FindObject(name);
    if (!object)
        throw std::runtime_error("no active object is named " + std::string(name));
    return *object;
}
