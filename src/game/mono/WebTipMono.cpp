#include "game/mono/WebTipMono.h"

#include "game/constants/PhysicsLayers.h"
#include "host/content/Fields.h"
#include "host/physics/Physics.h"
#include "host/scene/SceneObject.h"

#include <utility>

using namespace Host;

namespace KorvanGame::Mono {

void WebTipMono::Fields(FieldVisitor& visit) {
    visit("hand", hand);
    visit("dart", dart);
    visit("thread", thread);
}

void WebTipMono::OnValidate() {
    if (!dart || !thread)
        throw std::invalid_argument("dart and thread must be set");
}

void WebTipMono::LateUpdate() {
    const Transform& tip = GetTransform();
    // The phases that draw the shortened line are the ones that place the tip every frame.
    const std::uint32_t version = tip.WorldVersion();
    const bool first = lastVersion == 0;
    const bool placed = std::exchange(lastVersion, version) != version;
    if (!std::exchange(wasPlaced, placed) && !placed)
        return;

    const bool inHand = static_cast<bool>(tip.Parent());
    const bool flying = placed && !inHand && !first;
    dart->SetEnabled(inHand || flying || IsInPlatform());
    thread->GetSceneObject().SetActive(flying);
    if (flying)
        thread->SetLocalScale({1, 1, std::min(Distance(hand->Position(), tip.Position()), 1.0f) / tip.LocalScale().z});
}

bool WebTipMono::IsInPlatform() const {
    const Vec3 before = GetTransform().Position() + Axis::Back * 2.0f;
    return Physics::Raycast(before, Axis::Forward, 2, LayerMask::Of({PhysicsLayers::Platform})).has_value();
}

} // namespace KorvanGame::Mono
