#pragma once

#include "bridge/EasyLevelController.h"
#include "host/scene/Transform.h"
#include "host/ui/Labels.h"

/// Runs the input test scene, which shows what the joystick, the slide and the swipe report.
class InputTestController final : public Bridge::EasyLevelController {
public:
    void Fields(Host::FieldVisitor& visit) override;

    /// Rises and faces the joystick's way.
    Host::Ref<Host::Transform> playerTransform;
    /// Stands as far from the origin as the knob from its centre.
    Host::Ref<Host::Transform> sensitivityIndicatorTransform;
    /// Slides a unit for each inch.
    Host::Ref<Host::Transform> slideTransform;
    /// Names the last swipe.
    Host::Ref<Host::Label> swipeText;

private:
    class TestSystem;

    void OnInject() override {}
    void AddSystems() override;
};
