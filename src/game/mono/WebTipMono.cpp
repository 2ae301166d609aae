#include "game/mono/WebTipMono.h"

#include "host/content/Fields.h"
#include "host/scene/SceneObject.h"

#include <utility>

using namespace Host;

namespace KorvanGame::Mono {

void WebTipMono::Fields(FieldVisitor& visit) {
    visit("hand", hand);
    visit("thread", thread);
}

void WebTipMono::LateUpdate() {
    const Transform& tip = GetTransform();
    // The phases that draw the shortened line are the ones that place the tip every frame.
    const std::uint32_t version = tip.WorldVersion();
    const bool placed = std::exchange(lastVersion, version) != version;
    const bool flying = placed && !tip.Parent();
    thread->GetSceneObject().SetActive(flying);
    if (flying)
        thread->SetLocalScale({1, 1, std::min(Distance(hand->Position(), tip.Position()), 1.0f)});
}

} // namespace KorvanGame::Mono
