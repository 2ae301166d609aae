/*
 * Plays a level by its winning script and counts what its frames take. The worst frame is sought
 * among all of them, while allocations are added up only before the level is over, and only for
 * frames that leave the set of webs, joints and bodies as it was.
 */
#include "game/FrameCounts.h"

#include "game/Playthrough.h"
#include "game/mono/WebRendererMono.h"
#include "host/physics/Joints.h"
#include "host/physics/RigidBody.h"
#include "host/render/DrawList.h"
#include "host/render/ui/UiMesh.h"
#include "host/scene/Scene.h"
#include "support/Measure.h"

using namespace Host;

namespace Korvan::Bench {
namespace {

// Ids and not mere numbers, so a web that replaces another within one frame still shows as a
// change.
std::vector<int> WebsJointsAndBodies() {
    std::vector<int> ids;
    const auto add = [&](const Component& component) { ids.push_back(component.InstanceId()); };
    Scene::Current().ForEachComponent<KorvanGame::WebRendererMono>(add);
    Scene::Current().ForEachComponent<Joint>(add);
    Scene::Current().ForEachComponent<RigidBody>(add);
    return ids;
}

} // namespace

FrameCounts FrameCounts::Of(int level, Screen screen) {
    FrameCounts counts;
    DrawList frame;
    UiMesh uiMesh;
    Playthrough play(level, frame, screen);
    // Built once before the counting starts, so that what the mesh allocates for its first frame
    // is left out.
    uiMesh.Build(frame.ui);
    while (play.Advance()) {
        const std::vector<int> before = WebsJointsAndBodies();
        // Read after the ids are gathered, and read again before they are gathered anew, since
        // those vectors allocate too.
        const std::int64_t start = AllocationCount();
        play.Step(&frame);
        uiMesh.Build(frame.ui);
        const std::int64_t allocations = AllocationCount() - start;

        counts.drawCalls = std::max(counts.drawCalls, frame.DrawCallCount());
        counts.triangles = std::max(counts.triangles, frame.TriangleCount());
        if (play.IsLevelOver())
            continue;
        ++counts.climbingFrames;
        if (WebsJointsAndBodies() != before)
            ++counts.shotFrames;
        else
            counts.allocations += allocations;
    }
    return counts;
}

} // namespace Korvan::Bench
