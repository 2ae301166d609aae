/*
 * Runs the camera systems next to a keyboard-driven TestSystem. In Update that system moves the
 * player and adds or removes effect components on the cameras, and FollowerCameraSystem acts on
 * both in LateUpdate. The level state belongs to the controller and is injected by pointer, so it
 * must outlive its use by the systems.
 */
#include "game/camera/CameraTestController.h"

#include "bridge/EntityExtensions.h"
#include "bridge/systems/LevelLoadingSystem.h"
#include "game/camera/CameraPositionAdjustmentSystem.h"
#include "game/camera/FollowerCameraSystem.h"
#include "host/input/Input.h"
#include "lib/utils/TransformExtensions.h"

namespace KorvanGame::CameraSystems {

using namespace Host;

class CameraTestController::TestSystem final : public Ecs::System {
public:
    explicit TestSystem(Ref<Bridge::SceneObjectEntity> player) : playerSceneObjectEntity(player) {}

    void Fields(Ecs::FieldVisitor& visit) override { visit(cameraFilter); }

    void Update() override {
        Steer(Bridge::GetTransform(playerSceneObjectEntity->entity));
        for (int i : *cameraFilter)
            TryEffects(cameraFilter->GetEntity(i));
    }

private:
    static constexpr float Speed = 10;
    static constexpr float DegreesPerSecond = 200;

    // Holding both keys cancels out to 0.
    static float KeyAxis(Key negative, Key positive) { return Input::KeyHeld(positive) - Input::KeyHeld(negative); }

    static void Steer(Transform& player) {
        const Vec3 way = player.Forward() * KeyAxis(Key::S, Key::W) + player.Right() * KeyAxis(Key::A, Key::D);
        // With one key held, a frame of 0.02 seconds moves the player 0.2 units, and the turn
        // below is at most 4 degrees.
        player.SetPosition(player.Position() + way * (DTime::deltaTime * Speed));
        // A standing player would give LookRotation no direction. Leaving out S lets the player
        // back away without turning round.
        if (Length(way) > 0.01f && !Input::KeyHeld(Key::S))
            KorvanLib::TransformExtensions::KorRotateTowards(player, LookRotation(way),
                                                             DTime::deltaTime * DegreesPerSecond);
    }

    static void TryEffects(Entity camera) {
        if (Input::KeyPressed(Key::Digit1))
            camera.AddComponent<CameraShakeComp>().RandomShake(0.25f, 1, 8);
        if (Input::KeyPressed(Key::Digit2))
            camera.AddComponent<CameraShakeComp>().PunchShake(Axis::Back, 0.25f, 0.25f, 8);
        if (!Input::KeyPressed(Key::Space))
            return;
        // The component's presence is the toggle's only state. It shows only on a camera with
        // lookWhereTargetsLooks set: an offset of (0, 5, -7.5) becomes (0, 5, 7.5), on the other
        // side of the target, and the half turn points the camera back.
        if (camera.HasComponent<CameraCustomOffset>())
            camera.RemoveComponent<CameraCustomOffset>();
        else
            camera.AddComponent<CameraCustomOffset>() = {Axis::Forward * 15.0f, Euler({0, 180, 0})};
    }

    Ref<Bridge::SceneObjectEntity> playerSceneObjectEntity;
    Filter<FollowerCamComp>* cameraFilter = nullptr;
};

void CameraTestController::Fields(FieldVisitor& visit) {
    visit.Required("playerSceneObjectEntity", playerSceneObjectEntity);
}

void CameraTestController::AddSystems() {
    systemManager->AddSystem<Bridge::LevelLoadingSystem>(0);
    // This system may move the camera in Awake, and FollowerCameraSystem measures its offset in
    // its own. The adjustment has to wake first for the backed-away position to be the one kept.
    systemManager->AddSystem<CameraPositionAdjustmentSystem>(0);
    systemManager->AddSystem<FollowerCameraSystem>(0);
    systemManager->AddSystem(std::make_unique<TestSystem>(playerSceneObjectEntity), 0);
}

void CameraTestController::OnInject() {
    systemManager->Inject(&levelState);
}

} // namespace KorvanGame::CameraSystems
