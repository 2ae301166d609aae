/*
 * Loads each content file whole and finds which files depend on a given one by searching their
 * texts for its quoted path.
 */
#include "endurance/ContentFiles.h"

#include "host/Engine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

ContentFiles::ContentFiles() {
    const fs::path folder = Host::EngineSettings().contentFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            std::getline(std::ifstream(entry.path()), texts[entry.path().lexically_relative(folder)], '\0');
}

std::vector<std::string> ContentFiles::UsersOf(const std::string& path) const {
    std::vector<std::string> found{path};
    // The list grows during the loop, so users of users follow. The quote is not closed, so a
    // longer path that starts alike matches too.
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string mention = '"' + found[i];
        for (const auto& [user, text] : texts)
            if (text.find(mention) != text.npos && std::ranges::find(found, user) == found.end())
                found.push_back(user);
    }
    found.erase(found.begin());
    return found;
}
