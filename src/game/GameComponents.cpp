/*
 * Builds the table of behaviour types in one pass, the tween and template layers first and then
 * the game's own types, grouped by purpose.
 */
#include "game/GameComponents.h"

#include "ecs/selftest/TestController.h"
#include "game/LevelController.h"
#include "game/authoring/EnemySerialized.h"
#include "game/authoring/FinishSerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/authoring/PlayerSerialized.h"
#include "game/camera/CameraFraming.h"
#include "game/camera/CameraTestController.h"
#include "game/camera/FollowerCamera.h"
#include "game/flow/Preload.h"
#include "game/input/InputTestController.h"
#include "game/input/JoystickMono.h"
#include "game/mono/ActiveRagdollMono.h"
#include "game/mono/WebTipMono.h"
#include "game/navigation/NavAgentSerialized.h"
#include "game/templates/TemplateComponents.h"
#include "game/ui/UISerialized.h"
#include "host/content/ComponentTypes.h"
#include "tween/TweenComponents.h"

namespace KorvanGame {

using namespace CameraSystems;
using namespace SerializedComponents;
using namespace UI;

// Each Add takes the classes themselves as template arguments, so a new behaviour needs both its
// header above and its name in one of these lists. The using directives let the names stand
// unqualified although they come from several namespaces.
void RegisterGameComponents(Host::ComponentTypes& types) {
    Korvan::Tween::RegisterTweenComponents(types);
    Templates::RegisterTemplateComponents(types);

    // LevelSettingsMono and TemplateReferences arrive through the controller's header. The
    // controller searches the scene for the former and has a reference to the latter among its
    // fields.
    types.Add<Preload, LevelController, LevelSettingsMono, TemplateReferences>();
    types.Add<PlayerSerialized, ActiveRagdollMono, WebRendererMono, WebTipMono>();
    types.Add<PlatformSerialized, JointPlatformSerialized, WebButtonSerialized, HazardSerialized, EnemySerialized>();
    types.Add<FinishSerialized, FinishCameraMovementSerialized>();
    types.Add<FollowerCamSerialized, FollowerCamTargetSerialized, CamPosAdjustSerialized,
              CamPosAdjustTargetSerialized>();
    types.Add<ButtonSerialized, RestartButtonSerialized, ContinueButtonSerialized, PopupButtonSerialized>();
    types.Add<PopupSerialized, ToggleSerialized, SoundToggleSerialized, VibrationToggleSerialized>();
    types.Add<TextSerialized, LevelNoSerialized>();
    types.Add<NavAgentSerialized>();
    // The test controllers are registered unconditionally, alongside the joystick.
    types.Add<JoystickMono, InputTestController, CameraTestController, TestController>();
}

} // namespace KorvanGame
