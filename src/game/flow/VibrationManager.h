#pragma once

#include "host/services/Haptics.h"
#include "lib/core/SceneSingleton.h"

/// Keeps the device's haptics in line with the player's setting. They are only ever switched off: turning the setting
/// on again counts from the next start. On Android they are always off.
class VibrationManager final : public KorvanLib::SceneSingleton<VibrationManager> {
public:
    static KorvanLib::SceneSingletonAttribute Attribute() {
        return {KorvanLib::SceneSingletonAttribute::Type::CreateOnNewSceneObject, /*destroyInstanceOnLevelLoad=*/false};
    }

    /// The stored setting; whoever changes it saves.
    static bool VibrationOn();
    static void SetVibrationOn(bool value);

    static void TriggerSelection() { Play(Feedback::Selection); }
    static void TriggerSuccess() { Play(Feedback::Success); }
    static void TriggerWarning() { Play(Feedback::Warning); }
    static void TriggerFailure() { Play(Feedback::Failure); }
    static void TriggerLightImpact() { Play(Feedback::LightImpact); }
    static void TriggerMediumImpact() { Play(Feedback::MediumImpact); }
    static void TriggerHeavyImpact() { Play(Feedback::HeavyImpact); }
    static void TriggerRigidImpact() { Play(Feedback::RigidImpact); }
    static void TriggerSoftImpact() { Play(Feedback::SoftImpact); }

private:
    using Feedback = Host::Haptics::Type;

    void OnAwake() override;
};
