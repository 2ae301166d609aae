#pragma once

#include <string>

namespace Host {

/// A new, empty folder among the system's temporary files. It is deleted with all that it holds.
class ScratchFolder {
public:
    /// Raises a `std::runtime_error` when it cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace Host
