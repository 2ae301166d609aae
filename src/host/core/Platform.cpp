/*
 * Gives out the run's shared platform record, and finds the program's folder through the Linux
 * link to the running executable.
 */
#include "host/core/Platform.h"

#include "host/core/RunLocal.h"

#include <filesystem>

namespace Host {

const Platform& Platform::Current() {
    return RunLocal<Platform>();
}

std::string Platform::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Host
