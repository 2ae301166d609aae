/*
 * Keeps the run's debug lines in one vector that `Line` appends to, `Lines` lends out without
 * copying and `Expire` ages and thins.
 */
#include "host/render/DebugDraw.h"

#include "host/core/RunLocal.h"
#include "host/core/Time.h"

namespace Host {
namespace {

struct DebugLines {
    DebugLines() { lines.reserve(256); }

    std::vector<DebugLine> lines;
};

} // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float duration) {
    RunLocal<DebugLines>().lines.push_back({from, to, color, duration});
}

const std::vector<DebugLine>& DebugDraw::Lines() {
    return RunLocal<DebugLines>().lines;
}

void DebugDraw::Expire() {
    std::vector<DebugLine>& lines = RunLocal<DebugLines>().lines;
    // Time is taken off before the test, so a line with a duration of 0 goes at the first call.
    for (DebugLine& line : lines)
        line.duration -= Time::DeltaTime();
    std::erase_if(lines, [](const DebugLine& line) { return line.duration <= 0; });
}

} // namespace Host
