/*
 * Makes a uniquely named temporary folder that lives as long as its object.
 */
#include "host/core/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

namespace Host {

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "korvan-XXXXXX") {
    // Replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Host
