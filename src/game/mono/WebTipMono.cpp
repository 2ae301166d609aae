#include "game/mono/WebTipMono.h"

#include "host/content/Fields.h"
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

void WebTipMono::Start() {
    lastVersion = GetTransform().WorldVersion();
    dart->SetEnabled(static_cast<bool>(GetTransform().Parent()));
}

void WebTipMono::LateUpdate() {
    const Transform& tip = GetTransform();
    // The phases that draw the shortened line are the ones that place the tip every frame.
    const std::uint32_t version = tip.WorldVersion();
    const bool placed = std::exchange(lastVersion, version) != version;
    const bool flying = placed && !tip.Parent();
    thread->GetSceneObject().SetActive(flying);
    if (!flying)
        return;
    dart->SetEnabled(true);
    thread->SetLocalScale({1, 1, std::min(Distance(hand->Position(), tip.Position()), 1.0f) / tip.LocalScale().z});
}

} // namespace KorvanGame::Mono
