#pragma once

#include "game/mono/WebRendererMono.h"
#include "host/render/MeshRenderer.h"

namespace KorvanGame::inline Mono {

/// How a web tip looks. Out of its hand it shows only while its web lasts, so it is never seen alone in mid-air.
class WebTipMono final : public Host::Behaviour {
public:
    Ref<Host::MeshRenderer> dart;
    /// A child that reaches one unit along -z, to fill the gap between a flying web's line and its tip.
    Ref<Host::MeshRenderer> thread;
    /// The web that last carried the tip.
    Ref<WebRendererMono> web;

    void Fields(Host::FieldVisitor& visit) override;

private:
    void LateUpdate() override;
};

} // namespace KorvanGame::Mono
