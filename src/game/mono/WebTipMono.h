#pragma once

#include "host/render/MeshRenderer.h"
#include "host/scene/Behaviour.h"
#include "host/scene/Transform.h"

namespace KorvanGame::Mono {

/// How a web tip looks. A flying web's line stops one unit short of its tip, so this shows a piece of thread in the
/// gap. A starting web leaves its tip in mid-air where the hand was, so this hides the dart until its first flight.
class WebTipMono final : public Host::Behaviour {
public:
    Host::Ref<Host::Transform> hand;
    Host::Ref<Host::MeshRenderer> dart;
    /// A child that reaches one unit along -z.
    Host::Ref<Host::Transform> thread;

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

private:
    void Start() override;
    void LateUpdate() override;

    std::uint32_t lastVersion = 0;
};

} // namespace KorvanGame::Mono
