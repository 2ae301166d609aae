/*
 * Checks the two camera systems and the shake component against positions worked out by hand. The
 * follower tests load a target and an eye, move the target or add components to either, step, and
 * read the eye's transform. The framing test instead loads a fresh level for each case and reads
 * where the camera ended up. All of them share a frame time that is an exact binary fraction, so
 * shake timings fall on whole frames.
 */
#include "game/GameComponents.h"
#include "game/camera/CameraPositionAdjustmentSystem.h"
#include "game/camera/FollowerCameraSystem.h"
#include "host/core/Random.h"
#include "support/TestLevel.h"

using namespace Host;
using namespace KorvanGame;
using namespace KorvanGame::CameraSystems;

namespace {

struct CameraTest : TestLevel {
    CameraTest() : TestLevel(RegisterGameComponents) { frameTime = 1.0f / 32; }

    /// The camera is at (1, 3, -10), and the target at the origin.
    void LoadFollower(const std::string& looksWithTarget) {
        // The system gets a pointer to the fixture's state, so a test can change the flags between
        // steps. The hook must be set before LoadLevel, which runs it.
        Plan().onInject = [&](ImprovisedController& controller) { controller.Manager().Inject(&state); };
        LoadLevel<FollowerCameraSystem>(R"(
            {"name": "Target", "components": {"SceneObjectEntity": {}, "FollowerCamTargetSerialized": {}}},
            {"name": "Eye", "position": [1, 3, -10], "rotation": [10, 0, 0], "components": {"SceneObjectEntity": {},
             "FollowerCamSerialized": {"lookWhereTargetsLooks": )" +
                                        looksWithTarget + "}}}");
    }

    static Transform& Eye() { return TransformOf("Eye"); }

    LevelState state;
    const Quat pitch = Euler({10, 0, 0});
    const Quat quarterTurn = Euler({0, 90, 0});
};

} // namespace

// The target moves by (4, 5, 6), and the eye takes up only the last two: y is 3 + 5 = 8 and z is
// -10 + 6 = -4, while x is 0. A failed level does not stop it, and the target's turn leaves its
// rotation alone.
TEST_F(CameraTest, TheLevelCameraFollowsUpAndInOnlyUntilTheLevelIsCompleted) {
    LoadFollower("false");
    state.levelFailed = true;
    TransformOf("Target").SetPositionAndRotation({4, 5, 6}, quarterTurn);
    Step();
    EXPECT_THAT(Eye().Position(), Near(Vec3(0, 8, -4)));
    EXPECT_THAT(Eye().Rotation(), Near(pitch));

    state.levelCompleted = true;
    TransformOf("Target").SetPosition(Vec3(0));
    // The shake lasts 0.25 s and the wait is longer, yet the component remains: once the level is
    // completed, shakes are neither applied nor used up.
    EntityOf("Eye").AddComponent<CameraShakeComp>().RandomShake(0.25f, 1, 8);
    Wait(1);
    EXPECT_THAT(Eye().Position(), Near(Vec3(0, 8, -4)));
    EXPECT_TRUE(EntityOf("Eye").HasComponent<CameraShakeComp>());
}

// The offset from target to eye is (1, 3, -10), and the custom (0, 0, 15) makes it (1, 3, 5). A
// quarter turn takes that to (5, 3, -1), and the target's height of 1 gives (5, 4, -1). Without
// the custom offset, (1, 3, -10) turns to (-10, 3, -1).
TEST_F(CameraTest, AChaseCameraSwingsRoundWithItsTargetAndTakesACustomOffset) {
    LoadFollower("true");
    TransformOf("Target").SetPositionAndRotation(Axis::Up, quarterTurn);
    EntityOf("Eye").AddComponent<CameraCustomOffset>() = {{0, 0, 15}, Euler({0, 180, 0})};
    Step();
    EXPECT_THAT(Eye().Position(), Near(Vec3(5, 4, -1)));
    EXPECT_THAT(Eye().Rotation(), Near(Euler({10, 270, 0}), 0.1f));
    EntityOf("Eye").RemoveComponent<CameraCustomOffset>();
    Step();
    EXPECT_THAT(Eye().Position(), Near(Vec3(-10, 4, -1)));
    EXPECT_THAT(Eye().Rotation(), Near(Euler({10, 90, 0}), 0.1f));
}

TEST_F(CameraTest, AShakeFadesFromItsPunchIntoJitterAndThenRests) {
    CameraShakeComp shake;
    Random::Shared().Seed(7);
    shake.PunchShake(Axis::Back, 0.25f, 0.5f, 4);
    // A generator with the same seed foretells the jitter, provided it draws in the same order: a
    // value and then a unit vector for each sample, even where growth is 0.
    Random twin(7);
    for (int k = 0; const float growth : {0.0f, 0.75f, 1.0f}) {
        // Drawn in a statement of its own, because C++ does not fix the order in which the
        // operands of one expression are evaluated.
        const float distance = twin.Value() * 0.5f;
        EXPECT_THAT(shake.offsets[k++], Near(twin.UnitVector() * growth * distance + Axis::Back * (1 - growth)));
    }
    EXPECT_EQ(shake.offsets[3], Vec3(0));

    // The sample count is held between 3 and 16, and a random shake starts and ends at no offset.
    for (const auto& [asked, given] : {std::pair(40, 16), std::pair(2, 3), std::pair(-1, 3)}) {
        shake.RandomShake(0.25f, 1, asked);
        EXPECT_EQ(shake.nSamples, given);
        EXPECT_TRUE(shake.offsets[0] == Vec3(0) && shake.offsets[given - 1] == Vec3(0));
    }
}

TEST_F(CameraTest, ShakesAddUpWithinAFrameAndLeaveNothingBehind) {
    // Both the eye and the target shake, so the eye moves by twice the offset. The first frame
    // lies halfway between samples 1 and 0.25, at 0.625, which puts x at 1.25. At 32 frames a
    // second, 0.25 s is eight frames, after which both components are gone.
    LoadFollower("false");
    const Entity entities[] = {EntityOf("Eye"), EntityOf("Target")};
    for (const Entity entity : entities)
        entity.AddComponent<CameraShakeComp>().PunchShake(Axis::Right, 0.25f, 0, 4);
    // Without jitter the samples are 1, 0.25, 0 and 0, and two frames pass from one to the next.
    for (const float offset : {0.625f, 0.25f, 0.125f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) {
        EXPECT_TRUE(entities[0].HasComponent<CameraShakeComp>());
        Step();
        EXPECT_THAT(Eye().Position(), Near(Vec3(2 * offset, 3, -10)));
    }
    EXPECT_FALSE(entities[0].HasComponent<CameraShakeComp>() || entities[1].HasComponent<CameraShakeComp>());
}

TEST_F(CameraTest, FramingBacksAwayByWholeStepsUntilEveryTargetIsInView) {
    // With 90 degrees of view, a point that is y up comes into sight from y away. The camera starts 5 away.
    const struct {
        // Members for the settings, empty to keep the defaults. Boxes are 1 high, so a height of
        // 7.6 reaches 8.1 and needs 3.1 more distance, which whole steps round up to 3.2. In the
        // last case the steps are 6 / 2 = 3, and one is enough for the 1.5 needed. A target that
        // stays out of view gets the full offset, 10 by default.
        std::string fields;
        std::vector<float> heights;
        float backed;
    } cases[] = {
        {"", {4}, 0},
        {"", {7.6f}, 3.2f},
        {"", {1, -8.6f, 2}, 4.2f},
        {"", {100}, 10},
        {"", {}, 0},
        {R"("nSteps": 0)", {100}, 0},
        {R"("nSteps": 2, "maxOffset": 6)", {6}, 3},
    };
    for (const auto& [fields, heights, backed] : cases) {
        std::string objects = R"({"name": "Eye", "position": [-5, 0, 0], "rotation": [0, 90, 0], "components": {
            "Camera": {"fieldOfView": 90}, "SceneObjectEntity": {}, "CamPosAdjustSerialized": {)" +
                              fields + "}}}";
        for (const float height : heights)
            objects += R"(, {"name": "Box", "position": [0, )" + std::to_string(height) + R"(, 0], "components": {
                "SceneObjectEntity": {}, "CamPosAdjustTargetSerialized": {"boxSize": [0, 1, 1]}}})";
        ASSERT_TRUE(LoadLevel<CameraPositionAdjustmentSystem>(objects));
        // No Step comes first: the framing is already done when LoadLevel returns.
        EXPECT_THAT(Eye().Position(), Near(Vec3(-5 - backed, 0, 0), 0.001f)) << objects;
    }
}
