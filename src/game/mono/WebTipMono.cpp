#include "game/mono/WebTipMono.h"

#include "game/authoring/Required.h"
#include "host/content/Fields.h"

namespace KorvanGame::inline Mono {

void WebTipMono::Fields(Host::FieldVisitor& visit) {
    visit("dart", dart);
    visit("thread", thread);
}

void WebTipMono::OnValidate() {
    Require("dart", dart);
    Require("thread", thread);
}

void WebTipMono::LateUpdate() {
    dart->SetEnabled(web || GetTransform().Parent());
    thread->SetEnabled(web && !web->HasLanded());
}

} // namespace KorvanGame::Mono
