#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace Korvan::Bench {

/// Runs a program to its end, without its standard output, and returns what it used.
/// Raises an error when it cannot be started or does not succeed.
rusage RunQuietly(std::vector<std::string> command);

} // namespace Korvan::Bench
