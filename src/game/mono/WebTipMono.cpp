/*
 * Shows the dart on a tip that has a parent or a web, and the thread until that web lands.
 */
#include "game/mono/WebTipMono.h"

#include "host/content/Fields.h"

namespace KorvanGame::inline Mono {

void WebTipMono::Fields(Host::FieldVisitor& visit) {
    visit.Required("dart", dart);
    visit.Required("thread", thread);
}

void WebTipMono::LateUpdate() {
    dart->SetEnabled(web || GetTransform().Parent());
    thread->SetEnabled(web && !web->HasLanded());
}

} // namespace KorvanGame::Mono
