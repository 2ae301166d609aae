/*
 * Wires up a scene that makes the input components visible. The controller adds the input systems
 * and then its own TestSystem, which copies the joystick, slide and swipe components onto the
 * scene's transforms and label. The data flows one way, from raw input through the gesture
 * components to the scene, and TestSystem writes nothing back to them.
 */
#include "game/input/InputTestController.h"

#include "bridge/systems/LevelLoadingSystem.h"
#include "bridge/systems/RawInputSystem.h"
#include "game/input/GestureSystems.h"
#include "game/input/JoystickInputSystem.h"
#include "host/content/Fields.h"

using namespace Host;
using namespace KorvanGame;
using KorvanLib::DataStructures::Vector2i;

namespace {

// Lays screen axes on the floor: right stays x and up becomes z, so (0.5, 1) gives (0.5, 0, 1).
Vec3 OnGround(Vec2 onScreen) {
    return {onScreen.x, 0, onScreen.y};
}

const char* NameOf(Vector2i swipe) {
    const std::pair<Vector2i, const char*> names[] = {
        {Vector2i::Left, "Left"}, {Vector2i::Right, "Right"}, {Vector2i::Up, "Up"}, {Vector2i::Down, "Down"}};
    for (const auto& [direction, name] : names)
        if (swipe == direction)
            return name;
    return "No Swipe";
}

} // namespace

class InputTestController::TestSystem final : public Korvan::Ecs::System {
public:
    // Keeps a reference to the controller, which must therefore outlive the system.
    explicit TestSystem(const InputTestController& scene) : scene(scene) {}

    void Fields(Korvan::Ecs::FieldVisitor& visit) override {
        visit(joystickInputFilter, slideInputFilter, swipeEventFilter);
    }

    void Update() override {
        for (int i : *joystickInputFilter)
            Show(joystickInputFilter->Get1(i));
        for (int i : *slideInputFilter)
            Show(slideInputFilter->Get1(i));
        for (int i : *swipeEventFilter)
            scene.swipeText->text = NameOf(swipeEventFilter->Get1(i).direction);
    }

private:
    void Show(const JoystickInputComp& joystick) const {
        if (joystick.inputStarted)
            scene.playerTransform->SetPositionAndRotation(Axis::Up, Euler({0, joystick.inputAngle, 0}));
        else
            scene.playerTransform->SetPosition(Vec3(0));
        // Needs no check for a press, because a release sets the direction to zero and so brings
        // the indicator back to the origin.
        scene.sensitivityIndicatorTransform->SetPosition(OnGround(joystick.inputDirection));
    }

    void Show(const SlideInputComp& slide) const {
        // The check matters because deltaMovement keeps its last value after a release. Without it
        // the object would go on drifting.
        if (slide.isInputStarted)
            scene.slideTransform->SetPosition(scene.slideTransform->Position() + OnGround(slide.deltaMovement));
    }

    const InputTestController& scene;
    Filter<JoystickInputComp>* joystickInputFilter = nullptr;
    Filter<SlideInputComp>* slideInputFilter = nullptr;
    Filter<SwipeEventComp>* swipeEventFilter = nullptr;
};

void InputTestController::Fields(FieldVisitor& visit) {
    visit.Required("playerTransform", playerTransform);
    visit.Required("sensitivityIndicatorTransform", sensitivityIndicatorTransform);
    visit.Required("slideTransform", slideTransform);
    visit.Required("swipeText", swipeText);
}

void InputTestController::AddSystems() {
    // RawInputSystem goes in ahead of the three systems that read its component, and TestSystem
    // comes last, after those whose results it shows.
    systemManager->AddSystem<Bridge::LevelLoadingSystem>(0);
    systemManager->AddSystem<Korvan::Systems::RawInputSystem>(0);
    systemManager->AddSystem<Systems::JoystickInputSystem>(0);
    systemManager->AddSystem<Systems::SwipeInputSystem>(0);
    systemManager->AddSystem<Systems::SlideInputSystem>(0);
    systemManager->AddSystem(std::make_unique<TestSystem>(*this), 0);
}
