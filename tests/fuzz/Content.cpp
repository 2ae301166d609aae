// Content: a scene and a few other files, put into a private copy of the content, loaded through the engine and
// stepped a few frames. The input is the scene's text, then for each other file a line "--- PATH" and its text; PATH
// is relative to the content folder, so a file may take the place of a shipped one.
// A load that fails logs one error, which names a .json file, and leaves the scene empty. One that succeeds may log
// errors in its frames, but not one in every frame. Nothing crashes.

#include "FuzzRun.h"
#include "game/GameComponents.h"
#include "host/core/Platform.h"
#include "host/scene/Scene.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

using namespace Host;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileMark = "\n--- ";
constexpr std::size_t MaxFiles = 12;
constexpr int Frames = 8;

struct File {
    std::string path;
    std::string text;
};

/// A path inside the content folder, of a scene or template file. The layers are left alone: the engine reads them
/// when it starts, before any scene. Every file of the content ends in ".json" and no folder does, so a path that runs
/// through such a name could only make a folder of a file, or a file of a folder.
bool IsUsable(const std::string& path) {
    return path.ends_with(".json") && path.size() < 80 && path.find("..") == std::string::npos &&
           path.find(".json/") == std::string::npos && path != "layers.json" &&
           path.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-./") == std::string::npos && path[0] != '/';
}

std::vector<File> Split(std::string_view input) {
    std::vector<File> files;
    std::size_t end = input.find(FileMark);
    files.push_back({"scene.json", std::string(input.substr(0, end))});
    while (end != std::string_view::npos && files.size() <= MaxFiles) {
        const std::size_t start = end + FileMark.size(), line = input.find('\n', start);
        end = input.find(FileMark, start);
        if (line == std::string_view::npos || line > end)
            break;
        File file{std::string(input.substr(start, line - start)), std::string(input.substr(line + 1, end - line - 1))};
        if (IsUsable(file.path))
            files.push_back(std::move(file));
    }
    return files;
}

/// A copy of the shipped content, made once, which each input changes and then puts back as it was.
class PrivateContent {
public:
    PrivateContent() {
        fs::copy(fs::canonical(Platform::ProgramFolder() + "/content"), folder.Path(), fs::copy_options::recursive);
    }

    const std::string& Path() const { return folder.Path(); }

    void Put(const File& file) {
        const fs::path path = fs::path(Path()) / file.path;
        if (!originals.contains(path))
            originals[path] = fs::exists(path) ? std::optional(Read(path)) : std::nullopt;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << file.text;
    }

    void Restore() {
        for (const auto& [path, text] : originals)
            if (text)
                std::ofstream(path, std::ios::binary) << *text;
            else
                fs::remove(path);
        originals.clear();
    }

private:
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    ScratchFolder folder;
    std::map<fs::path, std::optional<std::string>> originals;
};

void Judge(FuzzRun& run, bool loaded) {
    if (!loaded) {
        const std::vector<std::string> errors = run.TakeErrors();
        if (errors.size() != 1 || errors[0].find(".json") == std::string::npos)
            run.Fail("a failed load must log one error that names a .json file");
        if (!Scene::Current().Roots().empty())
            run.Fail("a failed load left objects in the scene");
        return;
    }
    int framesWithErrors = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        run.engine->Step(1.0f / 60);
        framesWithErrors += !run.TakeErrors().empty();
    }
    if (framesWithErrors == Frames)
        run.Fail("an error is logged in every frame");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PrivateContent content;
    static FuzzRun run({.registerComponents = KorvanGame::RegisterGameComponents, .contentFolder = content.Path()});
    for (const File& file : Split({reinterpret_cast<const char*>(data), size}))
        content.Put(file);
    run.Restart();
    run.TakeErrors();
    Judge(run, run.engine->LoadScene("scene.json"));
    run.engine.reset();
    run.TakeWarnings();
    content.Restore();
    return 0;
}
