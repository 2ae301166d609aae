/*
 * Measures instructions across two processes: `Run` starts a benchmark under valgrind and reads
 * the profile it leaves, and `Count` marks the work inside that benchmark. Collection is off at
 * the start, so code outside `Count` adds nothing. The two sides meet in the name of a dump, which
 * must equal an entry of `names` exactly.
 */
#include "support/Callgrind.h"

#include "host/core/Platform.h"
#include "host/core/ScratchFolder.h"
#include "support/Spawn.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Korvan::Bench::Callgrind {

std::vector<double> Run(const std::string& program, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& names) {
    const Host::ScratchFolder folder;
    const std::string path = folder.Path() + "/profile";
    std::vector<std::string> command = {"valgrind",
                                        "--quiet",
                                        "--tool=callgrind",
                                        "--collect-atstart=no",
                                        "--combine-dumps=yes",
                                        "--callgrind-out-file=" + path,
                                        Host::Platform::ProgramFolder() + "/" + program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    RunQuietly(command);

    // Each dump is named after its work; valgrind's own last dump has no name.
    constexpr std::string_view Name = "desc: Trigger: Client Request: ", Total = "totals: ";
    std::vector<double> counts(names.size());
    // A value of `names.size()` means that no wanted dump is open. With three names, a dump of the
    // second sets this to 1, its total goes to `counts[1]`, and the value returns to 3, so that a
    // later unnamed dump is passed over.
    std::size_t piece = names.size();
    std::ifstream profile(path);
    for (std::string line; std::getline(profile, line);) {
        if (line.starts_with(Name))
            piece = std::ranges::find(names, line.substr(Name.size())) - names.begin();
        else if (line.starts_with(Total) && piece < names.size())
            counts[std::exchange(piece, names.size())] = std::stod(line.substr(Total.size()));
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (counts[i] == 0)
            throw std::runtime_error("callgrind counted nothing for \"" + names[i] + "\" of " + program);
    return counts;
}

void Count(const char* name, const std::function<void()>& work) {
    CALLGRIND_TOGGLE_COLLECT;
    work();
    // Collection stops before the dump, which writes the counters and sets them back to zero, so
    // the next piece starts afresh.
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

} // namespace Korvan::Bench::Callgrind
