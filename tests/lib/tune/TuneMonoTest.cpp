/*
 * Adds one system type twice, builds the tuner from the manager, and checks that an entry reads
 * and writes the very instance it was made from.
 */
#include "lib/tune/TuneMono.h"

#include "ecs/Ecs.h"
#include "support/TestRun.h"

using namespace Korvan::Ecs;
using KorvanLib::Tune::TuneMono;

namespace {

struct Wind final : System {
    float speed = 2;
    // It is never passed to the visitor, so intValues stays empty.
    int gusts = 3;
    bool calm = false;

    void Fields(FieldVisitor& visit) override {
        visit.Tune("speed", speed);
        visit.Tune("calm", calm);
    }
};

} // namespace

TEST(TuneMonoTest, MarkedFieldsAreReadAndWrittenThroughTheirEntries) {
    TestRun run;
    World world;
    SystemManager manager(&world);
    manager.AddSystem<Wind>(0).speed = 5;
    const Wind& second = manager.AddSystem<Wind>(0);
    TuneMono::Tune(manager);

    const TuneMono& tuner = *run.Find("--- TUNE ---").GetComponent<TuneMono>();
    ASSERT_TRUE(tuner.floatValues.size() == 2 && tuner.boolValues.size() == 2 && tuner.intValues.empty());
    EXPECT_EQ(tuner.floatValues[0].Value(), 5);
    EXPECT_EQ(tuner.boolValues[1].fieldInfo.name, "calm");
    // Entries follow the order in which the systems were added, so index 1 belongs to the second
    // Wind.
    EXPECT_EQ(tuner.boolValues[1].system, &second);
    tuner.boolValues[1].SetValue(true);
    EXPECT_TRUE(second.calm);
}
