/*
 * Runs the ECS's own test framework inside an engine, from a scene that logs its results and from
 * test objects made on the spot. The second case pins how a failed assert reaches the log and the
 * verdict.
 */
#include "ecs/selftest/StorageTests.h"
#include "ecs/selftest/TestController.h"
#include "host/content/ComponentTypes.h"
#include "host/ui/Labels.h"
#include "support/TestRun.h"

using namespace Korvan::Ecs;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

struct SelfTestTest : testing::Test, TestRun {
    SelfTestTest() : TestRun([](Host::ComponentTypes& types) { types.Add<TestController>(); }) {}
};

} // namespace

TEST_F(SelfTestTest, TheSceneRunsFourTestsAndAllPass) {
    ASSERT_TRUE(engine->LoadScene("scenes/test-framework.json"));
    const auto line = [](const std::string& name) { return MatchesRegex(name + " completed in [0-9]+ ms"); };
    EXPECT_THAT(infos, ElementsAre(line("EntityOperationsTest"), line("FilterValueTest"), line("FilterEventsTest"),
                                   line("BitMaskTest")));
    EXPECT_THAT(Find("Results").GetComponent<Host::Label>()->text, MatchesRegex("([A-Za-z]+: passed\n?){4}"));
    EXPECT_TRUE(Tests::CustomResetTest().Run());
}

TEST_F(SelfTestTest, AFailedAssertIsLoggedAndFailsOnlyItsOwnRun) {
    struct Fickle final : Tests::Test {
        bool Run() override {
            Assert(runs++ > 0, "not yet");
            Assert(true, "never shown");
            return Verdict();
        }

        // Kept across runs: the first compares 0 > 0 and fails, the second 1 > 0 and passes, so
        // the verdict must start afresh.
        int runs = 0;
    } test;
    EXPECT_FALSE(test.Run());
    EXPECT_TRUE(test.Run());
    // Taking the expected message also keeps `~TestRun` from failing the test over it.
    EXPECT_THAT(TakeErrors(), ElementsAre("not yet"));
}
