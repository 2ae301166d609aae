/*
 * Turns the command line into the run of one scene, and its outcome into the exit code: 2 for bad
 * usage, 1 for an exception or a logged error, otherwise 0.
 */
#include "SceneRun.h"
#include "host/core/Log.h"
#include "host/core/ScratchFolder.h"

#include <cstdio>
#include <filesystem>

using namespace Host;

namespace {

void Play(const Options& options) {
    // Outlives the run below, so the engine's data folder is still there while the engine shuts
    // down. It stays empty when the options name a folder.
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder)
        std::filesystem::create_directories(*options.dataFolder);
    SceneRun(options, options.dataFolder ? *options.dataFolder : scratch.emplace().Path()).Play();
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = Options::Parse({argv + 1, argv + argc});
    if (options.help)
        std::printf("%s\n%s\n%s", Options::Usage, Options::Help, Script::Help);
    else
        Play(options);
    return Log::ErrorCount() == 0 ? 0 : 1;
} catch (const UsageError& error) {
    std::fprintf(stderr, "korvan-scene: %s\n%s", error.what(), Options::Usage);
    return 2;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
