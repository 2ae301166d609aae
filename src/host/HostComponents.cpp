/*
 * Registers the host's component types, grouped by subject, in the table that the caller passes
 * in.
 */
#include "host/HostComponents.h"

#include "host/animation/Animator.h"
#include "host/content/ComponentTypes.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/Colliders.h"
#include "host/physics/Joints.h"
#include "host/physics/RigidBody.h"
#include "host/render/Camera.h"
#include "host/render/Lighting.h"
#include "host/render/LineRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Image.h"
#include "host/ui/Labels.h"
#include "host/ui/RectTransform.h"

namespace Host {

// The engine's constructor calls this before `registerComponents`, so the host's types are already
// in the table when the layers above add theirs.
void RegisterHostComponents(ComponentTypes& types) {
    // Physics
    types.Add<RigidBody, BoxCollider, SphereCollider, CapsuleCollider>();
    // `Add` takes the types themselves as template arguments, so a new component needs its header
    // included above as well as its name in one of these lists.
    types.Add<SpringJoint, HingeJoint, FixedJoint, CharacterJoint, ConfigurableJoint>();

    // Animation
    types.Add<Animator>();

    // Drawing
    types.Add<Camera, Lighting, MeshFilter, MeshRenderer, SkinnedMeshRenderer, LineRenderer, ParticleSystem>();

    // UI
    types.Add<Canvas, CanvasScaler, OpacityGroup, RectTransform, Image, Button, EventSystem>();
    types.Add<Label, RichLabel, RichLabel3D>();

    // Navigation
    types.Add<NavAgent>();
}

} // namespace Host
