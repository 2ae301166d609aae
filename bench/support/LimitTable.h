#pragma once

#include <cstdio>
#include <string>

namespace Korvan::Bench {

/// Prints figures beside their limits, and remembers whether they all held.
class LimitTable {
public:
    LimitTable() { std::printf("%-64s %10s %10s\n", "", "measured", "limit"); }

    void Add(const std::string& what, double figure, double limit, const char* unit) {
        const bool holds = figure <= limit;
        std::printf("%-64s %10.2f %10.2f %-6s%s\n", what.c_str(), figure, limit, unit, holds ? "" : " OVER");
        allHold = allHold && holds;
    }

    /// What `main` returns: 1 if a figure was over its limit or was not a number.
    int ExitCode() const { return allHold ? 0 : 1; }

private:
    bool allHold = true;
};

} // namespace Korvan::Bench
