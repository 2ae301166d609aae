#include "endurance/ContentFiles.h"
#include "endurance/Seed.h"
#include "endurance/Storm.h"
#include "game/GameRun.h"
#include "game/flow/CustomSceneManager.h"
#include "host/content/Content.h"
#include "host/physics/Physics.h"

#include <malloc.h>

using namespace Host;
using Game::CustomSceneManager;

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr double Megabyte = 1e6;

/// The allocator's own count. The size of the process would count the sanitizer's quarantine and the emulator too.
double HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

/// Scene objects and their components, active or not.
int LiveObjects() {
    int count = 0;
    for (const auto& root : Scene::Current().Roots())
        root->ForEachObject([&](const SceneObject& object) { count += 1 + std::ssize(object.Components()); });
    return count;
}

} // namespace

TEST(ReloadTest, TwoHundredLoadsLeaveAsMuchAsTheFirst) {
    GameRun run;
    Random random = SeededFor(0);
    Storm storm(*run.engine, random);
    // A template is kept from its first use on, which would make the later levels look like a leak.
    const double emptyHeap = HeapBytes();
    for (const ContentFiles files; const auto& [path, text] : files.texts)
        if (path.starts_with("templates/"))
            Content::Current().Template(path);
    ASSERT_GT(HeapBytes() - emptyHeap, Megabyte / 2) << "the count of bytes does not see the meshes";

    run.Boot();
    run.engine->Step(run.frameTime, &storm.frame);
    const int objects = LiveObjects();
    const int bodies = Physics::BodyCount();
    const double heap = HeapBytes();

    // Each level is left in the middle of something: with webs in flight, a popup open, or the player falling.
    for (int load = 2; load <= 200; ++load) {
        for (int frame = random.Range(0, 60); frame > 0; --frame)
            storm.Step();
        run.Step(4);
        run.WaitForLoad();
        load < 200 ? CustomSceneManager::LoadNextLevel() : CustomSceneManager::LoadLastUnlockedLevel();
        run.WaitForLoad();
        run.infos.clear();
    }

    run.engine->Step(run.frameTime, &storm.frame);
    ASSERT_EQ(CustomSceneManager::CurrentLevel(), 0);
    EXPECT_EQ(LiveObjects(), objects);
    EXPECT_EQ(Physics::BodyCount(), bodies);
    EXPECT_NEAR(HeapBytes(), heap, Megabyte);
}
