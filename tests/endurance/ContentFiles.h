#pragma once

#include <map>
#include <string>
#include <vector>

/// All the shipped content files, by their paths in the content folder.
struct ContentFiles {
    ContentFiles();

    /// The files that name `path`, those that name one of them, and so on; the nearest first.
    std::vector<std::string> UsersOf(const std::string& path) const;

    std::map<std::string, std::string> texts;
};
